// The standard coroutine support under one name: <coroutine> where the library has it, else
// the Coroutines TS header that older libc++ releases ship (the browser build's toolchain).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace pivora::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace pivora::coro
#else
#include <experimental/coroutine>
namespace pivora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace pivora::coro
#endif

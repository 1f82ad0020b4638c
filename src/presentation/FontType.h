// The two font weights a text can ask for.
#pragma once

#include <cstdint>

namespace pivora {

enum class FontType : int32_t { Bold = 0, Regular = 1 };

}  // namespace pivora

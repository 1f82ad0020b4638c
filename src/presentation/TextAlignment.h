// Horizontal alignment of a text block, as a language or a text object asks for it.
#pragma once

namespace pivora {

enum class TextAlignment { Left, Center, Right };

}  // namespace pivora

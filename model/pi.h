#pragma once

namespace model {

// The five-decimal value, not the full-precision constant: every angle and ball place is
// defined with it, so position 360 lands a hundredth of a twip away from position 0.
inline constexpr double pi = 3.14159;

} // namespace model

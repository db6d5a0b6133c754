#pragma once

#include <cstdint>
#include <string>

// The game's one text formatter.  `textf` is printf into a string, for
// formats written in the code (checked by the compiler).  Texts that come
// from the configuration tables are data and may hold anything, so they go
// through `fillTableText`, which never hands a table text to printf.
namespace core {

std::string textf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Fills the first conversion of a table text with `value`: %d and %i take
// the whole part, %f, %.Nf (N 0..9) and %g the number itself.  "%%" becomes
// "%" everywhere; every other '%' and every later conversion stays as it
// stands.  A text with no conversion comes back with only its "%%" folded.
std::string fillTableText(const std::string& text, double value);
std::string fillTableText(const std::string& text, int64_t value);
inline std::string fillTableText(const std::string& text, int value) {
  return fillTableText(text, static_cast<int64_t>(value));
}

}  // namespace core

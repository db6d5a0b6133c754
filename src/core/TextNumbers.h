#pragma once

#include <cstdint>
#include <string>

// Numbers read from text the way the C library's atoi/atoll read them (leading
// blanks, optional sign, digits up to the first other character; no digits
// give 0), but saturating instead of undefined on overflow: table cells and
// database columns are data, and data must not be able to crash the game.
namespace core {

int atoiLike(const std::string& text);
int64_t atollLike(const std::string& text);
// Text made only of decimal digits (no sign, blanks or other characters),
// read exactly; false when it is not one or does not fit.
bool parsePlainDecimal(const std::string& text, int64_t& out);

}  // namespace core

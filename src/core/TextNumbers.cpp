/*
 * Reads integers from text without overflowing. atoiLike() narrows what atollLike() returns, while
 * parsePlainDecimal() works alone and refuses text the other two would cut short or clamp.
 */
#include "src/core/TextNumbers.h"

#include <cctype>
#include <limits>

namespace core {

int64_t atollLike(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulate as a negative number so that INT64_MIN itself is reachable.
  int64_t value = 0;
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    // The division truncates toward zero, so this holds exactly when the next step would pass
    // kMin. Once clamped, further digits leave the value there.
    if (value < (kMin + digit) / 10) {
      value = kMin;
      continue;
    }
    value = value * 10 - digit;
  }
  if (negative) return value;
  // kMin has no positive counterpart, so "9223372036854775808" gives the largest int64_t.
  return value == kMin ? std::numeric_limits<int64_t>::max() : -value;
}

int atoiLike(const std::string& text) {
  const int64_t v = atollLike(text);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

bool parsePlainDecimal(const std::string& text, int64_t& out) {
  // Eighteen digits fit an int64_t whatever they are, so the loop needs no overflow check. `out`
  // is written only on success.
  if (text.empty() || text.size() > 18) return false;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

}  // namespace core

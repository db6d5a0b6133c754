/*
 * Formats text in two ways: textf() sizes a string to fit printf output, and fillTableText() scans
 * a table text by hand and puts one number into it. Both overloads of the latter go through
 * fill(), which lets conversionAt() recognise a conversion and gets the digits from render() or
 * straight from textf().
 */
#include "src/core/TextFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace core {

std::string textf(const char* format, ...) {
  char small[256];
  va_list ap;
  va_start(ap, format);
  // The first vsnprintf uses up `ap`, so a second pass needs its own copy, ended on both ways out.
  va_list again;
  va_copy(again, ap);
  const int n = std::vsnprintf(small, sizeof small, format, ap);
  va_end(ap);
  std::string out;
  if (n < 0) {
    va_end(again);
    return out;
  }
  // `n` leaves out the closing NUL: 255 characters fit the buffer, 256 take the second pass.
  if (static_cast<size_t>(n) < sizeof small) {
    out.assign(small, static_cast<size_t>(n));
  } else {
    // One more than the text, for the NUL vsnprintf writes; the last resize cuts it off again.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

namespace {

// One number, in the form a conversion asks for; `kind` is 'd', 'f' or 'g'.
std::string render(char kind, int precision, double value) {
  // NaN and the infinities become 0, as they have no integer value to cast to.
  if (!std::isfinite(value)) value = 0;
  if (kind == 'd') {
    const double whole = std::trunc(value);
    // As a double this rounds up to 2^63, one past the largest int64_t, so a value equal to it
    // must be clamped too.
    const double lim = static_cast<double>(std::numeric_limits<int64_t>::max());
    const long long v = whole >= lim ? std::numeric_limits<int64_t>::max()
                        : whole <= -lim ? std::numeric_limits<int64_t>::min()
                                        : static_cast<long long>(whole);
    return textf("%lld", v);
  }
  if (kind == 'g') return textf("%g", value);
  return textf("%.*f", precision, value);
}

// Recognises a conversion starting at text[i] == '%'; sets its kind,
// precision and length.  Only the few forms the tables use are honoured.
bool conversionAt(const std::string& text, size_t i, char& kind, int& precision, size_t& length) {
  const size_t n = text.size();
  if (i + 1 >= n) return false;
  const char c = text[i + 1];
  if (c == 'd' || c == 'i') { kind = 'd'; precision = 0; length = 2; return true; }
  if (c == 'f') { kind = 'f'; precision = 6; length = 2; return true; }
  if (c == 'g') { kind = 'g'; precision = 0; length = 2; return true; }
  // "%.2f" gives precision 2 and length 4. "%.10f" does not match and stays in the text.
  if (c == '.' && i + 3 < n && text[i + 2] >= '0' && text[i + 2] <= '9' && text[i + 3] == 'f') {
    kind = 'f';
    precision = text[i + 2] - '0';
    length = 4;
    return true;
  }
  return false;
}

// `whole` carries an integer beside its double, because a double is exact only up to 2^53 and %d
// must print larger values digit for digit.
std::string fill(const std::string& text, double value, bool wholeValue, int64_t whole) {
  std::string out;
  out.reserve(text.size() + 16);
  bool filled = false;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      out += text[i++];
      continue;
    }
    // Tested before any conversion, so "%%d" becomes "%d" and does not use up the value.
    if (i + 1 < text.size() && text[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    char kind = 0;
    int precision = 0;
    size_t length = 0;
    if (!filled && conversionAt(text, i, kind, precision, length)) {
      out += (wholeValue && kind == 'd') ? textf("%lld", static_cast<long long>(whole))
                                         : render(kind, precision, value);
      filled = true;
      i += length;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace

std::string fillTableText(const std::string& text, double value) { return fill(text, value, false, 0); }

std::string fillTableText(const std::string& text, int64_t value) {
  return fill(text, static_cast<double>(value), true, value);
}

}  // namespace core

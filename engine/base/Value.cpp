/*
 * Reads a Value's text as an integer; other kinds give 0.
 */
#include "engine/base/Value.h"

#include <cstdlib>

namespace eng {

int Value::asInt() const {
  if (_type != Type::String) return 0;
  return std::atoi(_text.c_str());
}

}  // namespace eng

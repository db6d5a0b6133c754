#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

using ValueMap = std::map<std::string, std::string>;
using ValueMapList = std::vector<ValueMap>;

// The object a notification carries: nothing, a text, or a list of string
// maps (rows handed from one screen to another).
class Value {
 public:
  enum class Type { None, String, MapList };

  Value() = default;
  Value(std::string text) : _type(Type::String), _text(std::move(text)) {}  // NOLINT
  Value(const char* text) : Value(std::string(text ? text : "")) {}        // NOLINT
  Value(ValueMapList rows) : _type(Type::MapList), _rows(std::move(rows)) {}  // NOLINT

  Type getType() const { return _type; }
  bool isNull() const { return _type == Type::None; }

  // Text of a String value; "" for the others.
  const std::string& asString() const { return _text; }
  // Leading integer of the text the way atoi reads it ("12abc" -> 12, "x" -> 0).
  int asInt() const;
  // Rows of a MapList value; empty for the others.
  const ValueMapList& asMapList() const { return _rows; }

  bool operator==(const Value& o) const {
    return _type == o._type && _text == o._text && _rows == o._rows;
  }

 private:
  Type _type = Type::None;
  std::string _text;
  ValueMapList _rows;
};

}  // namespace eng

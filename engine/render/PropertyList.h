#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// An XML property list (the sprite-sheet frame files and particle files) read
// into a small tree.  Dictionaries keep their file order: frames are
// registered in the order their sheet lists them.
class PlistValue {
 public:
  enum class Type { None, Dict, Array, String, Integer, Real, Bool, Data };

  // Parses a whole document; an unreadable one yields a None value and sets
  // `error` (when given) to what went wrong.
  static PlistValue parse(const std::string& xml, std::string* error = nullptr);

  Type type() const { return _type; }
  bool isNone() const { return _type == Type::None; }
  bool isDict() const { return _type == Type::Dict; }

  // A child of a dictionary, or a shared None value.
  const PlistValue& operator[](const std::string& key) const;
  bool has(const std::string& key) const;
  const std::vector<std::pair<std::string, PlistValue>>& entries() const { return _dict; }
  const std::vector<PlistValue>& items() const { return _array; }

  // Scalars convert leniently, as sheet writers disagree on <integer> and
  // <real> and on text versus numbers; `def` answers for None and for a
  // number that is not finite or past a float's range, and an integer
  // reading saturates at the ends of int.
  std::string asString(const std::string& def = "") const;
  float asFloat(float def = 0) const;
  int asInt(int def = 0) const;
  bool asBool(bool def = false) const;

  // The "{x,y}" and "{{x,y},{w,h}}" texts of sheet files (a number that is
  // not finite reads as 0).
  static Vec2 parseVec2(const std::string& text);
  static Size parseSize(const std::string& text);
  static Rect parseRect(const std::string& text);

 private:
  friend struct PlistBuilder;
  Type _type = Type::None;
  std::string _scalar;
  bool _bool = false;
  std::vector<std::pair<std::string, PlistValue>> _dict;
  std::vector<PlistValue> _array;
};

}  // namespace eng

#include "engine/render/PropertyList.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace eng {

struct PlistBuilder {
  // Sheets and effects nest three or four levels; a file nested deeper than
  // this is not one of them, and its depth must not exhaust the stack.
  static constexpr int kMaxDepth = 64;

  static PlistValue build(const pugi::xml_node& node, int depth = 0) {
    PlistValue v;
    if (depth > kMaxDepth) return v;
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
      v._type = PlistValue::Type::Dict;
      std::string key;
      bool haveKey = false;
      for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") == 0) {
          key = child.text().as_string();
          haveKey = true;
        } else if (haveKey) {
          v._dict.emplace_back(key, build(child, depth + 1));
          haveKey = false;
        }
      }
    } else if (std::strcmp(name, "array") == 0) {
      v._type = PlistValue::Type::Array;
      for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) v._array.push_back(build(child, depth + 1));
      }
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
      v._type = PlistValue::Type::String;
      v._scalar = node.text().as_string();
    } else if (std::strcmp(name, "integer") == 0) {
      v._type = PlistValue::Type::Integer;
      v._scalar = node.text().as_string();
    } else if (std::strcmp(name, "real") == 0) {
      v._type = PlistValue::Type::Real;
      v._scalar = node.text().as_string();
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
      v._type = PlistValue::Type::Bool;
      v._bool = name[0] == 't';
    } else if (std::strcmp(name, "data") == 0) {
      v._type = PlistValue::Type::Data;
      v._scalar = node.text().as_string();
    }
    return v;
  }
};

PlistValue PlistValue::parse(const std::string& xml, std::string* error) {
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size());
  if (!res) {
    if (error) *error = res.description();
    return {};
  }
  pugi::xml_node root = doc.child("plist");
  pugi::xml_node top = root ? root.first_child() : doc.first_child();
  while (top && top.type() != pugi::node_element) top = top.next_sibling();
  if (!top) {
    if (error) *error = "no property list in the document";
    return {};
  }
  return PlistBuilder::build(top);
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
  static const PlistValue none;
  for (const auto& [k, v] : _dict) {
    if (k == key) return v;
  }
  return none;
}

bool PlistValue::has(const std::string& key) const { return !(*this)[key].isNone(); }

std::string PlistValue::asString(const std::string& def) const {
  switch (_type) {
    case Type::None: case Type::Dict: case Type::Array: return def;
    case Type::Bool: return _bool ? "true" : "false";
    default: return _scalar;
  }
}

float PlistValue::asFloat(float def) const {
  if (_type == Type::Bool) return _bool ? 1.f : 0.f;
  if (_type == Type::None || _type == Type::Dict || _type == Type::Array) return def;
  // "nan", "inf" and numbers past a float's range stand for nothing a file
  // means; they read as if the value were absent.
  const double v = std::strtod(_scalar.c_str(), nullptr);
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return def;
  return static_cast<float>(v);
}

int PlistValue::asInt(int def) const {
  if (_type == Type::Bool) return _bool ? 1 : 0;
  if (_type == Type::None || _type == Type::Dict || _type == Type::Array) return def;
  // Writers put reals where integers are meant and the reverse; either
  // reading saturates at the ends of int, and what is no number is absent.
  const double v = _type == Type::Real ? std::strtod(_scalar.c_str(), nullptr)
                                       : static_cast<double>(std::strtoll(_scalar.c_str(), nullptr, 10));
  if (std::isnan(v)) return def;
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool PlistValue::asBool(bool def) const {
  if (_type == Type::Bool) return _bool;
  if (_type == Type::None || _type == Type::Dict || _type == Type::Array) return def;
  return _scalar == "true" || asInt() != 0;
}

namespace {
// Reads up to `n` numbers from text like "{{1,2},{3,4}}", ignoring braces.
// One that is not finite, or past a float's range, reads as 0.
int readNumbers(const std::string& text, float* out, int n) {
  int count = 0;
  const char* p = text.c_str();
  while (*p && count < n) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
      char* end = nullptr;
      const double v = std::strtod(p, &end);
      out[count++] = std::isfinite(v) && std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.f;
      if (end == p) ++p; else p = end;
    } else {
      ++p;
    }
  }
  return count;
}
}  // namespace

Vec2 PlistValue::parseVec2(const std::string& text) {
  float v[2] = {0, 0};
  readNumbers(text, v, 2);
  return {v[0], v[1]};
}

Size PlistValue::parseSize(const std::string& text) {
  float v[2] = {0, 0};
  readNumbers(text, v, 2);
  return {v[0], v[1]};
}

Rect PlistValue::parseRect(const std::string& text) {
  float v[4] = {0, 0, 0, 0};
  readNumbers(text, v, 4);
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace eng

/*
 * Holds settings in memory as text with a kind, read from an XML file on construction and written
 * back only by flush. Setters replace both text and kind, while getters look at the text alone, so
 * a value can be read as another type than it was stored. Each flush ends by telling the one
 * observer whether the write succeeded.
 */
#include "engine/platform/UserDefault.h"

#include <cstdlib>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

std::unique_ptr<UserDefault> g_shared;

// load compares against these same words, so a change here must be made there too, or saved values
// come back as strings.
const char* kindName(int k) { return k == 0 ? "bool" : k == 1 ? "int" : "string"; }

}  // namespace

namespace {
UserDefault::FlushObserver g_flushObserver;

void tellFlush(bool written) {
  // Copied: the observer may replace itself.
  const UserDefault::FlushObserver observer = g_flushObserver;
  if (observer) observer(written);
}
}  // namespace

void UserDefault::setFlushObserver(FlushObserver observer) { g_flushObserver = std::move(observer); }

UserDefault* UserDefault::getInstance() {
  // The path is fixed when the store is created; a later setWritablePath takes effect only after
  // destroyInstance.
  if (!g_shared) g_shared = std::make_unique<UserDefault>(FileUtils::getInstance()->getWritablePath() + "UserDefault.xml");
  return g_shared.get();
}

// Pointers obtained from getInstance are invalid after this.
void UserDefault::destroyInstance() { g_shared.reset(); }

UserDefault::UserDefault(std::string filePath) : _path(std::move(filePath)) { load(); }

void UserDefault::load() {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_file(_path.c_str());
  if (!r) {
    // Absent on the first run; anything else is worth a line, and the
    // defaults stand in until the next flush rewrites the file.
    if (r.status != pugi::status_file_not_found)
      logTagged(LogLevel::Warn, "engine", "settings file %s unreadable (%s); using defaults", _path.c_str(),
                r.description());
    return;
  }
  for (pugi::xml_node e : doc.child("settings").children("entry")) {
    const std::string key = e.attribute("key").as_string();
    const std::string type = e.attribute("type").as_string();
    if (key.empty()) continue;
    // An unknown or absent type is kept as a string, so the entry survives the next flush.
    Kind kind = type == "bool" ? Kind::Bool : type == "int" ? Kind::Int : Kind::String;
    // When a key appears twice in the file, the last entry wins.
    _values[key] = Entry{kind, e.text().as_string()};
  }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const std::string& t = it->second.text;
  if (t == "true") return true;
  if (t == "false") return false;
  // Other text goes by its leading number: "7" is true, "0" and "abc" are false.
  return std::atoi(t.c_str()) != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const std::string& t = it->second.text;
  // Lets a stored bool read as a number; atoi would give 0 for "true".
  if (t == "true") return 1;
  if (t == "false") return 0;
  return std::atoi(t.c_str());
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second.text;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
  _values[key] = Entry{Kind::Bool, value ? "true" : "false"};
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
  _values[key] = Entry{Kind::Int, std::to_string(value)};
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  _values[key] = Entry{Kind::String, value};
}

void UserDefault::deleteValueForKey(const std::string& key) { _values.erase(key); }

bool UserDefault::flush() {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("settings");
  // The map is sorted by key, so equal settings give the same file whatever order they were set
  // in.
  for (const auto& [key, e] : _values) {
    pugi::xml_node n = root.append_child("entry");
    n.append_attribute("key") = key.c_str();
    n.append_attribute("type") = kindName(static_cast<int>(e.kind));
    n.text().set(e.text.c_str());
  }
  // Built fully in memory first, because the atomic write needs all its bytes in one call.
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string text = out.str();
  if (!writeFileAtomically(_path, text.data(), text.size())) {
    logTagged(LogLevel::Error, "engine", "settings not saved to %s", _path.c_str());
    tellFlush(false);
    return false;
  }
  tellFlush(true);
  return true;
}

}  // namespace eng

/*
 * Parses "name = value" text into one in-memory map and answers lookups from it. load() passes the
 * shipped file and then the install's file through overlayText(), so a pair read later replaces an
 * earlier one of the same name. The named getters sit on get() and check or adjust the text at
 * each call, which means a changed pair takes effect at the next lookup.
 */
#include "src/core/SystemSettings.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::string trim(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string withSlash(std::string dir) {
  // An empty text stays empty, so an address that is not set does not turn into "/".
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

SystemSettings& SystemSettings::getInstance() {
  static SystemSettings instance;
  return instance;
}

void SystemSettings::loadFromText(const std::string& text) {
  _values.clear();
  overlayText(text);
}

void SystemSettings::overlayText(const std::string& text) {
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = trim(text.substr(pos, end - pos));
    // Steps past the newline. After the last line this is text.size() + 1, which ends the loop.
    pos = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Only the first "=" splits, so "a = b=c" stores "b=c" under "a".
    _values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
}

void SystemSettings::load() {
  _values.clear();
  auto* files = eng::FileUtils::getInstance();
  const std::string shipped = withSlash(files->getDefaultResourceRootPath()) + "settings/system.conf";
  const std::string installed = files->getWritablePath() + "system.conf";
  for (const std::string& path : {shipped, installed}) {
    // Read directly: the override may be absent, which is no error worth a log line.
    if (files->isFileExist(path)) overlayText(files->getStringFromFile(path));
  }
}

std::string SystemSettings::get(const std::string& name, const std::string& fallback) const {
  auto it = _values.find(name);
  // A name stored with an empty value gives "", not the fallback.
  return it == _values.end() ? fallback : it->second;
}

bool SystemSettings::isWellFormedDatabaseKey(const std::string& key) {
  // The length comes first, so the fixed indexes below stay inside the text.
  if (key.size() != 15) return false;
  for (size_t i = 0; i < 7; ++i) {
    if (key[i] < 'a' || key[i] > 'z') return false;
  }
  for (size_t i = 7; i < 15; ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
  }
  return true;
}

std::string SystemSettings::databaseKey() const {
  const std::string key = get("database_key");
  if (key.empty()) {
    eng::log("数据库密钥未设置 (settings/system.conf: database_key)");
    return std::string();
  }
  if (!isWellFormedDatabaseKey(key)) {
    eng::log("数据库密钥格式错误 (settings/system.conf: database_key, %zu characters)", key.size());
    return std::string();
  }
  return key;
}

std::string SystemSettings::timeServerAddress() const { return withSlash(get("time_server")); }

std::string SystemSettings::statusServerAddress() const { return get("status_server"); }

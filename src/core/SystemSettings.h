#pragma once

#include <map>
#include <string>

// Settings of the system that are neither game data nor player settings: the
// database key and the server addresses.  They ship in
// <assets root>/settings/system.conf; an install overrides any of them with a
// "system.conf" of the same form in its writable directory.  Lines are
// "name = value"; "#" starts a comment line.
class SystemSettings {
 public:
  static SystemSettings& getInstance();

  // Reads the shipped file, then the install's file over it (a missing file
  // is no error); forgets what was read before.
  void load();
  // Replaces what is held with the pairs of this text (tests).
  void loadFromText(const std::string& text);
  // Adds the pairs of this text over what is held.
  void overlayText(const std::string& text);

  std::string get(const std::string& name, const std::string& fallback = "") const;
  void set(const std::string& name, const std::string& value) { _values[name] = value; }

  // The database key when it has the required shape, else "" (and a log line
  // that never shows the value).
  std::string databaseKey() const;
  static bool isWellFormedDatabaseKey(const std::string& key);

  // Base address of the time server, ending in "/" when not empty.
  std::string timeServerAddress() const;
  // Full address of the app-status request.
  std::string statusServerAddress() const;

 private:
  std::map<std::string, std::string> _values;
};

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

// The settings store: typed values by key, kept in one file of the writable
// directory.  A read of an absent key gives the caller's default.  flush()
// writes the file atomically (a new file beside it, synced, then renamed
// over it), so a crash or kill mid-flush leaves the old file or the new one,
// never a torn one.
class UserDefault {
 public:
  // The shared store in <writable path>UserDefault.xml, loaded on first use.
  static UserDefault* getInstance();
  // Drops the shared store (unflushed changes are lost); the next
  // getInstance loads it again, from the writable path of that moment.
  static void destroyInstance();

  explicit UserDefault(std::string filePath);

  bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
  int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setStringForKey(const std::string& key, const std::string& value);
  void deleteValueForKey(const std::string& key);
  bool hasKey(const std::string& key) const { return _values.count(key) != 0; }

  // Returns false (and logs) when the file could not be written; the old
  // file is then untouched.
  bool flush();
  const std::string& getFilePath() const { return _path; }

  // Hears the outcome of every flush of any store (true: written), so the
  // game can tell the player of a refused one; null (the default): none.
  using FlushObserver = std::function<void(bool written)>;
  static void setFlushObserver(FlushObserver observer);

 private:
  enum class Kind { Bool, Int, String };
  struct Entry {
    Kind kind;
    std::string text;
  };
  void load();

  std::string _path;
  std::map<std::string, Entry> _values;
};

}  // namespace eng

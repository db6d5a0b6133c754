#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Finding and reading the game's files, and the one directory it may write.
class FileUtils {
 public:
  static FileUtils* getInstance();

  // Relative search paths (and bare names) are taken from here; by default
  // the assets folder the build was configured with.
  void setDefaultResourceRootPath(const std::string& dir);
  const std::string& getDefaultResourceRootPath() const { return _root; }
  // Search paths are tried in the order they were added.
  void addSearchPath(const std::string& dir, bool front = false);
  void setSearchPaths(const std::vector<std::string>& dirs);
  const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

  // Full path of the first match along the search paths (an absolute path
  // is taken as is), or "" when there is none.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  // Whole-file reads; a missing file reads as empty and is logged once.
  std::string getStringFromFile(const std::string& name) const;
  std::vector<uint8_t> getDataFromFile(const std::string& name) const;

  // The writable directory, ending in "/" and created on demand: the value
  // set here if any, else $WUXIA_WRITABLE_DIR, else the user's data directory
  // for the game ($XDG_DATA_HOME/wuxia or ~/.local/share/wuxia).
  std::string getWritablePath() const;
  void setWritablePath(const std::string& dir);

  // Writes the whole file atomically (aside, synced, renamed over).
  bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
  bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
  bool createDirectory(const std::string& dir) const;
  bool removeFile(const std::string& fullPath) const;

  void purgeCachedEntries();
  // Fresh-process state: default root, no search paths, no override.
  void resetForTests();

 private:
  FileUtils();
  bool readWhole(const std::string& name, std::string& out) const;

  std::string _root;
  std::vector<std::string> _searchPaths;  // absolute, each ending in "/"
  std::string _writableOverride;
  mutable std::unordered_map<std::string, std::string> _fullPathCache;
  mutable std::set<std::string> _reportedMissing;
};

// Writes `size` bytes to `path` so that the path always holds either its old
// content or the whole new one: writes path + ".tmp", fsyncs it, renames it
// over `path` and fsyncs the directory.
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size);

}  // namespace eng

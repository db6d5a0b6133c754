/*
 * Turns file names into paths, reads whole files and replaces files on disk without leaving
 * partial ones. A read resolves its name through the search paths, then the root folder, and
 * remembers each hit in a cache that is dropped whenever the root or the search paths change.
 * Writes bypass that lookup and take a full path. Folder strings are kept with a trailing slash,
 * so that a path is made by plain joining.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// An empty string stays empty, so joining a name to it gives a path relative to the working
// directory and not one under "/".
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// stat follows symbolic links, so a link to a file counts as a file, while a folder does not.
bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// One write may take only part of the data: if 4 of 10 bytes go out, p moves on by 4 and the loop
// tries the remaining 6. A call interrupted by a signal is simply repeated.
bool writeAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const void* data, std::size_t size) {
  // The temporary file sits in the same folder as the target, because rename cannot replace a file
  // across file systems.
  const std::string aside = path + ".tmp";
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logTagged(LogLevel::Error, "engine", "cannot write %s: %s", aside.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, static_cast<const char*>(data), size);
  // The data must be on disk before the rename makes it the file.
  ok = ok && ::fsync(fd) == 0;
  // The close comes first in the expression so that the descriptor is released even when writing
  // or syncing has failed.
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(aside.c_str(), path.c_str()) != 0) {
    logTagged(LogLevel::Error, "engine", "cannot replace %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(aside.c_str());
    return false;
  }
  // And the rename itself must survive a crash.
  const std::string dir = fs::path(path).parent_path().string();
  // A bare file name has no parent part, so the working directory is synced instead. The new
  // content is already in place here, so a failure to open or sync the folder does not change the
  // result.
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

FileUtils* FileUtils::getInstance() {
  static FileUtils* instance = new FileUtils();
  return instance;
}

FileUtils::FileUtils() { resetForTests(); }

// Also serves as the constructor's body, so a reset and a new instance start from the same values.
void FileUtils::resetForTests() {
#ifdef WUXIA_ASSETS_DIR
  _root = withSlash(WUXIA_ASSETS_DIR);
#else
  _root.clear();
#endif
  _searchPaths.clear();
  _writableOverride.clear();
  purgeCachedEntries();
  _reportedMissing.clear();
}

void FileUtils::setDefaultResourceRootPath(const std::string& dir) {
  // Search paths already added were joined with the earlier root and stay there: "ui" added under
  // "/a/" remains "/a/ui/" after the root becomes "/b/".
  _root = withSlash(dir);
  purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& dir, bool front) {
  std::string full = (!dir.empty() && dir[0] == '/') ? dir : _root + dir;
  full = withSlash(full);
  // A folder already in the list keeps its place, even when front is set.
  if (std::find(_searchPaths.begin(), _searchPaths.end(), full) != _searchPaths.end()) return;
  if (front) _searchPaths.insert(_searchPaths.begin(), full);
  else _searchPaths.push_back(full);
  // A new folder may hold a file that hides one found earlier, so remembered hits can no longer be
  // relied on.
  purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
  _searchPaths.clear();
  for (const auto& d : dirs) addSearchPath(d);
  // Needed when dirs is empty: addSearchPath then never runs, and hits from the old folders would
  // remain.
  purgeCachedEntries();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return "";
  if (name[0] == '/') return isRegularFile(name) ? name : "";
  auto cached = _fullPathCache.find(name);
  // A hit is returned without looking at the disk again, until purgeCachedEntries.
  if (cached != _fullPathCache.end()) return cached->second;
  std::string found;
  for (const auto& dir : _searchPaths)
    if (isRegularFile(dir + name)) {
      found = dir + name;
      break;
    }
  if (found.empty() && isRegularFile(_root + name)) found = _root + name;
  // Misses are not remembered, so a file created later is found by the next call.
  if (!found.empty()) _fullPathCache[name] = found;
  return found;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::readWhole(const std::string& name, std::string& out) const {
  const std::string path = fullPathForFilename(name);
  std::ifstream in;
  if (!path.empty()) in.open(path, std::ios::binary);
  if (path.empty() || !in) {
    // insert reports true only for a name not seen before, which limits the warning to one per
    // name until resetForTests.
    if (_reportedMissing.insert(name).second)
      logTagged(LogLevel::Warn, "engine", "file not found: %s", name.c_str());
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::string s;
  readWhole(name, s);
  return s;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  std::string s;
  readWhole(name, s);
  return std::vector<uint8_t>(s.begin(), s.end());
}

std::string FileUtils::getWritablePath() const {
  std::string dir;
  // The first source that is set and not empty wins; a variable set to "" counts as unset. With no
  // override or WUXIA_WRITABLE_DIR, XDG_DATA_HOME=/data gives "/data/wuxia/".
  if (!_writableOverride.empty()) {
    dir = _writableOverride;
  } else if (const char* env = std::getenv("WUXIA_WRITABLE_DIR"); env && *env) {
    dir = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::string(xdg) + "/wuxia";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::string(home) + "/.local/share/wuxia";
  } else {
    dir = "./wuxia-data";
  }
  dir = withSlash(dir);
  // The result is ignored: if creation fails, the error is logged and the path is returned all the
  // same.
  createDirectory(dir);
  return dir;
}

void FileUtils::setWritablePath(const std::string& dir) { _writableOverride = dir.empty() ? "" : withSlash(dir); }

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
  return writeFileAtomically(fullPath, data.data(), data.size());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
  return writeFileAtomically(fullPath, data.data(), data.size());
}

bool FileUtils::createDirectory(const std::string& dir) const {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) logTagged(LogLevel::Error, "engine", "cannot create %s: %s", dir.c_str(), ec.message().c_str());
  // Judged by the error code, since create_directories returns false for a folder that already
  // exists.
  return !ec;
}

bool FileUtils::removeFile(const std::string& fullPath) const { return ::unlink(fullPath.c_str()) == 0; }

void FileUtils::purgeCachedEntries() { _fullPathCache.clear(); }

}  // namespace eng

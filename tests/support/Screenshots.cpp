/*
 * Chooses the folder for a test's pictures and creates it with its parents, so the caller can
 * write to the path at once.
 */
#include "tests/support/Screenshots.h"

#include <cstdlib>
#include <filesystem>

namespace support {

std::string screenshotPath(const std::string& file, const std::string& fallbackDir) {
  const char* dir = std::getenv("WUXIA_SCREENSHOT_DIR");
  // An empty variable counts as unset.
  const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(fallbackDir);
  std::filesystem::create_directories(folder);
  return (folder / file).string();
}

}  // namespace support

/*
 * Checks two lists of file names against the search path and turns the counts into one log line.
 */
#include "src/core/MissingAssets.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"

namespace {

// Counts list entries, not distinct files, so a missing name listed twice counts twice.
int countMissing(const std::vector<std::string>& names) {
  const eng::FileUtils* files = eng::FileUtils::getInstance();
  return static_cast<int>(
      std::count_if(names.begin(), names.end(), [&](const std::string& n) { return !files->isFileExist(n); }));
}

}  // namespace

MissingAssets MissingAssets::count(const std::vector<std::string>& sheetPictures,
                                   const std::vector<std::string>& soundFiles) {
  MissingAssets m;
  m.sheets = static_cast<int>(sheetPictures.size());
  m.sheetsMissing = countMissing(sheetPictures);
  m.sounds = static_cast<int>(soundFiles.size());
  m.soundsMissing = countMissing(soundFiles);
  return m;
}

// One missing file of either kind is enough for the full line, which then gives both counts, even
// one that is 0.
std::string MissingAssets::summary() const {
  if (sheetsMissing == 0 && soundsMissing == 0) return "";
  return "art and sound: " + std::to_string(sheetsMissing) + " of " + std::to_string(sheets) +
         " sprite sheets missing (missing pictures are drawn as placeholders), " + std::to_string(soundsMissing) +
         " of " + std::to_string(sounds) + " sounds missing (silent); WUXIA_DEBUG_LOG=1 names each";
}

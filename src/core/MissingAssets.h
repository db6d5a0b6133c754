#pragma once

#include <string>
#include <vector>

// How much of the art and sound the game names is missing from the install.
// Art and sound are not shipped, so a normal start says so in one line
// instead of a line per file; WUXIA_DEBUG_LOG=1 names each picture and sound
// as it is first wanted.
struct MissingAssets {
  int sheets = 0, sheetsMissing = 0;
  int sounds = 0, soundsMissing = 0;

  // Looks each name up on the search path.
  static MissingAssets count(const std::vector<std::string>& sheetPictures, const std::vector<std::string>& soundFiles);
  // The line a start logs; empty when nothing is missing.
  std::string summary() const;
};

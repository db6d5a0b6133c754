#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/PropertyList.h"

namespace eng {

class SpriteFrameCache;
class Texture2D;

// One picture of a sheet as its frame file describes it.
struct SheetFrame {
  std::string name;
  Rect rect;           // texels, top-left origin, unrotated size
  bool rotated = false;
  Vec2 offset;         // of the trimmed picture's centre from the original's, y up
  Size originalSize;
  std::vector<std::string> aliases;
};

struct SheetDescription {
  int format = 0;
  std::string textureFileName;  // from the metadata; may be empty
  std::vector<SheetFrame> frames;
};

// Reads a frame file in any of the atlas formats 0 to 3.  Unknown formats
// and malformed entries are skipped with a log line.
SheetDescription parseSheetDescription(const PlistValue& root, const std::string& fileName);

// Loads the frame file `plistName` (by bare name) and registers its frames
// over `texture` (when null: the texture the metadata names, else the
// file's own name with ".png").  A name already known keeps its frame, so a
// later sheet never replaces a picture in use.  Returns how many frames were
// added.
int addSpriteFramesFromFile(SpriteFrameCache& cache, const std::string& plistName, Texture2D* texture);

}  // namespace eng

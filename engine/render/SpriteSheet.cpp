/*
 * Turns a parsed property list into a uniform list of frames, then registers them in the frame
 * cache over one texture. The reader for each format fills the same SheetFrame fields, and shared
 * checks at its end reject bad sizes, so the registering code needn't know the format. The
 * description is parsed before the texture is loaded because its metadata may supply the texture's
 * name.
 */
#include "engine/render/SpriteSheet.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// No texture is wider or higher than this; a frame reaching past it is no
// frame of a real sheet, and its numbers would overflow the drawing.
constexpr float kMaxSheetExtent = 16384;

// NaN fails this comparison too, so it is rejected along with numbers that are too large.
bool withinSheet(float v) { return std::fabs(v) <= kMaxSheetExtent; }

bool readFrame(const std::string& name, const PlistValue& d, int format, SheetFrame& f) {
  f.name = name;
  switch (format) {
    case 0: {
      f.rect = Rect(d["x"].asFloat(), d["y"].asFloat(), d["width"].asFloat(), d["height"].asFloat());
      f.offset = Vec2(d["offsetX"].asFloat(), d["offsetY"].asFloat());
      // Negative original sizes are accepted here and made positive; the other formats take theirs
      // as written.
      f.originalSize = Size(std::fabs(d["originalWidth"].asFloat()), std::fabs(d["originalHeight"].asFloat()));
      break;
    }
    case 1:
    case 2: {
      f.rect = PlistValue::parseRect(d["frame"].asString());
      // Format 1 shares this layout but never counts as rotated, whatever the entry holds.
      f.rotated = format == 2 && d["rotated"].asBool();
      f.offset = PlistValue::parseVec2(d["offset"].asString());
      f.originalSize = PlistValue::parseSize(d["sourceSize"].asString());
      break;
    }
    case 3: {
      const Size spriteSize = PlistValue::parseSize(d["spriteSize"].asString());
      const Rect tr = PlistValue::parseRect(d["textureRect"].asString());
      // The position comes from textureRect, the size from spriteSize when that has a width:
      // {{10,20},{30,40}} with {32,48} gives 32x48 at (10,20).
      f.rect = Rect(tr.origin, spriteSize.width > 0 ? spriteSize : tr.size);
      f.rotated = d["textureRotated"].asBool();
      f.offset = PlistValue::parseVec2(d["spriteOffset"].asString());
      f.originalSize = PlistValue::parseSize(d["spriteSourceSize"].asString());
      for (const PlistValue& a : d["aliases"].items()) f.aliases.push_back(a.asString());
      break;
    }
    default:
      return false;
  }
  // A missing or empty original size means an untrimmed picture. This runs before the range check
  // so that the value put in is checked as well.
  if (f.originalSize.width <= 0 || f.originalSize.height <= 0) f.originalSize = f.rect.size;
  for (float v : {f.rect.origin.x, f.rect.origin.y, f.rect.size.width, f.rect.size.height, f.offset.x, f.offset.y,
                  f.originalSize.width, f.originalSize.height}) {
    if (!withinSheet(v)) return false;
  }
  // Zero or negative extents are refused here, since the check above limits magnitude alone.
  return f.rect.size.width > 0 && f.rect.size.height > 0;
}

}  // namespace

SheetDescription parseSheetDescription(const PlistValue& root, const std::string& fileName) {
  SheetDescription out;
  const PlistValue& meta = root["metadata"];
  out.format = meta["format"].asInt(0);
  out.textureFileName = meta["realTextureFileName"].asString(meta["textureFileName"].asString());
  // An unreadable format still returns the texture name, with an empty frame list.
  if (out.format < 0 || out.format > 3) {
    logTagged(LogLevel::Warn, "render", "%s: sheet format %d is not one we read", fileName.c_str(), out.format);
    return out;
  }
  for (const auto& [name, d] : root["frames"].entries()) {
    // A fresh frame for each entry, so fields a format leaves unset keep their defaults and
    // nothing carries over from a skipped entry.
    SheetFrame f;
    if (!d.isDict() || !readFrame(name, d, out.format, f)) {
      logTagged(LogLevel::Warn, "render", "%s: frame %s is malformed; skipped", fileName.c_str(), name.c_str());
      continue;
    }
    out.frames.push_back(std::move(f));
  }
  return out;
}

int addSpriteFramesFromFile(SpriteFrameCache& cache, const std::string& plistName, Texture2D* texture) {
  FileUtils* fu = FileUtils::getInstance();
  if (fu->fullPathForFilename(plistName).empty()) {
    logTagged(LogLevel::Warn, "render", "sheet description %s not found; its frames show as placeholders",
              plistName.c_str());
    return 0;
  }
  std::string error;
  const PlistValue root = PlistValue::parse(fu->getStringFromFile(plistName), &error);
  if (!root.isDict()) {
    logTagged(LogLevel::Warn, "render", "sheet description %s unreadable: %s", plistName.c_str(), error.c_str());
    return 0;
  }
  const SheetDescription sheet = parseSheetDescription(root, plistName);
  if (!texture) {
    std::string texName = sheet.textureFileName;
    if (texName.empty()) {
      texName = plistName;
      const auto dot = texName.rfind('.');
      // The extension is swapped: "hud.plist" becomes "hud.png", and a name without a dot just
      // gains ".png".
      if (dot != std::string::npos) texName.erase(dot);
      texName += ".png";
    }
    texture = TextureCache::getInstance()->addImage(texName);
  }
  if (!texture) return 0;  // the cache has logged the missing image
  int added = 0;
  for (const SheetFrame& f : sheet.frames) {
    auto add = [&](const std::string& name) {
      if (cache.hasSpriteFrame(name)) return;
      // An alias gets a SpriteFrame of its own over the same rectangle, because the cache writes
      // the name into the frame and a shared one would be renamed. Aliases also count towards the
      // total returned.
      SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
      if (!frame) return;
      cache.addSpriteFrame(frame, name);
      ++added;
    };
    add(f.name);
    for (const std::string& alias : f.aliases) add(alias);
  }
  return added;
}

}  // namespace eng

// The property-list reader and the sprite-sheet description over any bytes:
// every value of the tree is converted each way a reader converts one.
#include "engine/render/PropertyList.h"
#include "engine/render/SpriteSheet.h"
#include "fuzz/FuzzSupport.h"

namespace {

void visit(const eng::PlistValue& v) {
  v.asString("d");
  v.asFloat(-1);
  v.asInt(-1);
  v.asBool(true);
  const std::string s = v.asString();
  eng::PlistValue::parseRect(s);
  eng::PlistValue::parseVec2(s);
  eng::PlistValue::parseSize(s);
  for (const auto& [key, child] : v.entries()) visit(child);
  for (const auto& child : v.items()) visit(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const eng::PlistValue root = eng::PlistValue::parse(fuzz::text(data, size), &error);
  visit(root);
  eng::parseSheetDescription(root, "fuzz.plist");
  return 0;
}

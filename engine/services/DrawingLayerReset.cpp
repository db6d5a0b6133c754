/*
 * Calls each singleton's own clearing function in turn, frames ahead of textures, on the calling
 * thread; another process-wide cache that must start empty needs its call added here.
 */
#include "engine/services/DrawingLayerReset.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextPictureCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/PlatformServices.h"

namespace eng {

void resetDrawingLayerForTests() {
  SpriteFrameCache::getInstance()->removeAll();
  TextureCache::getInstance()->removeAllTextures();
  TextPictureCache::instance().clear();
  PlaceholderArt::instance().reset();
  AudioEngine::getInstance()->resetForTests();
  PlatformServices::instance().resetForTests();
}

}  // namespace eng

// A particle file over any bytes: read, then run for a few seconds and drawn
// into a small off-screen picture each frame.
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SDLRenderer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ParticleSettings settings;
  if (!eng::parseParticleSettings(fuzz::text(data, size), settings)) return 0;
  // The picture is left out: decoding it is the image library's work.
  settings.textureImageData.clear();
  static const std::unique_ptr<eng::SDLRenderer> renderer = eng::SDLRenderer::createOffscreen(32, 57, {640, 1136});
  {
    eng::RefPtr<eng::ParticleSystemQuad> effect(eng::ParticleSystemQuad::createWithSettings(settings));
    if (effect) {
      effect->seed(static_cast<unsigned>(size));
      effect->setPosition(320, 568);
      for (int frame = 0; frame < 180; ++frame) {
        effect->update(frame % 30 == 29 ? 0.5f : 1.0f / 60);
        if (frame % 20 == 0 && renderer) {
          renderer->beginFrame(eng::Color4B(0, 0, 0, 255));
          effect->draw(*renderer, eng::AffineTransform(), 255);
          renderer->endFrame();
        }
      }
    }
  }
  eng::AutoreleasePool::getInstance()->clear();
  return 0;
}

#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// Emitter settings as the standard particle property-list file holds them
// (gravity mode, and radius mode's basic motion).
struct ParticleSettings {
  int maxParticles = 0;
  float duration = -1;  // seconds of emission; -1 for ever
  int emitterType = 0;  // 0 gravity, 1 radius
  float angle = 90, angleVariance = 0;
  float speed = 0, speedVariance = 0;
  Vec2 gravity;
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  float life = 1, lifeVariance = 0;
  float startSize = 10, startSizeVariance = 0;
  float endSize = -1, endSizeVariance = 0;  // -1: keeps its start size
  float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
  float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
  float endColor[4] = {1, 1, 1, 0}, endColorVariance[4] = {0, 0, 0, 0};
  Vec2 positionVariance;
  float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  bool additive = false;
  std::string textureFileName;
  // The picture itself, when the file carries it: base64 of a (usually
  // gzip-compressed) PNG or TIFF.
  std::string textureImageData;
};

// The bounds a particle effect is held to, whatever its file says: past them
// it is no effect the game draws, only a way to exhaust memory or time.
inline constexpr int kMaxParticles = 1000;
inline constexpr float kMaxParticleSize = 256;      // design units across
inline constexpr float kMaxParticleLife = 60;       // seconds
inline constexpr float kMaxParticleMotion = 1e4f;   // speeds, accelerations, distances
inline constexpr float kMaxParticleTravel = 1e6f;   // how far from its emitter a particle is placed
inline constexpr float kMaxEmitterDuration = 3600;  // seconds; below 0: for ever
// What all of an effect's particles at their largest may cover together, in
// square design units: about three screens, so that one effect costs one
// frame's drawing at most.  An effect of large particles gets fewer of them.
inline constexpr float kMaxParticleCover = 2e6f;

// What an effect whose file is missing plays instead, as a missing picture
// is drawn as its placeholder.
ParticleSettings placeholderParticleSettings();

// Brings every field within those bounds (a duration below 0 becomes -1, an
// end size below 0 -1 as well, colours 0 to 1, an unknown emitter type 0,
// and no more particles than kMaxParticleCover allows at their size).
void clampParticleSettings(ParticleSettings& settings);

// Decodes an embedded particle picture; nullptr when it is not one.
Texture2D* decodeEmbeddedImage(const std::string& base64, const std::string& name);

// A particle effect read from a property-list file, e.g. a fire.  Particles
// live in the emitter's own space, so moving the node moves the effect.  A
// missing or unreadable file gives an emitter that draws nothing.  Its
// random numbers are its own, so an effect on screen never changes the
// game's seeded rolls.
class ParticleSystemQuad : public Node {
 public:
  static ParticleSystemQuad* create(const std::string& plistFile);
  static ParticleSystemQuad* createWithSettings(const ParticleSettings& settings, Texture2D* texture = nullptr);
  bool initWithFile(const std::string& plistFile);
  bool initWithSettings(const ParticleSettings& settings, Texture2D* texture);

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) override;

  void stopSystem() { _active = false; }
  void resetSystem();
  bool isActive() const { return _active; }
  std::size_t getParticleCount() const { return _particles.size(); }
  Texture2D* getTexture() const { return _texture.get(); }
  const ParticleSettings& getSettings() const { return _settings; }
  // Same seed, same effect: for tests.
  void seed(unsigned s) { _rng.seed(s); }

 private:
  struct Particle {
    Vec2 pos, dir;
    float radialAccel, tangentialAccel;
    float size, sizeDelta, spin, spinDelta;
    float color[4], colorDelta[4];
    float timeLeft;
    float angle, degreesPerSecond, radius, radiusDelta;  // radius mode
  };
  float vary(float base, float variance);
  void emitOne();

  ParticleSettings _settings;
  RefPtr<Texture2D> _texture;
  std::vector<Particle> _particles;
  float _emitCarry = 0, _elapsed = 0;
  bool _active = false;
  std::minstd_rand _rng{12345};
};

// Reads the emitter settings of a particle property list, within the bounds
// above.
bool parseParticleSettings(const std::string& plistText, ParticleSettings& out);

}  // namespace eng

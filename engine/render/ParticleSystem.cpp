/*
 * Reads an effect's settings from a property list, forces them into fixed ranges, and runs a node
 * that emits, moves and draws its particles. Both ways of creating the node end in
 * initWithSettings, which clamps the settings again and settles on a picture, so update and draw
 * can rely on the ranges. Each update first emits, then ages and moves what lives, and marks the
 * scene changed; draw only reads the resulting list. Emission, the list and the active flag start
 * over together in resetSystem.
 */
#include "engine/render/ParticleSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// A soft white dot for effects whose picture is embedded or missing.
Texture2D* softDot() {
  // Built on the first call and then shared by each emitter without a picture of its own. If the
  // surface can't be made the pointer stays empty, so the next call tries again.
  static RefPtr<Texture2D> dot;
  if (dot) return dot.get();
  const int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < n; ++y) {
    // The pitch is in bytes and may exceed the row's width, so the row is found with a byte
    // pointer before the cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < n; ++x) {
      // Pixel centres mapped to -1..1 across the picture: x = 0 gives -0.96875 and x = 16 gives
      // 0.03125.
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      // Squaring makes the edge softer than a straight fall: halfway out a is 0.5, and the stored
      // alpha is 63 of 255.
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * a * 255));
    }
  }
  dot = Texture2D::createWithSurface(s, "particle-dot");
  return dot.get();
}

}  // namespace

// Returns false, leaving `o` untouched, when the text's root is not a dictionary. A missing key is
// no failure: it takes the default written beside it, and the result is clamped before it is
// handed back.
bool parseParticleSettings(const std::string& plistText, ParticleSettings& o) {
  const PlistValue d = PlistValue::parse(plistText);
  if (!d.isDict()) return false;
  auto f = [&](const char* k, float def) { return d[k].asFloat(def); };
  o.maxParticles = std::max(0, d["maxParticles"].asInt(0));
  o.duration = f("duration", -1);
  o.emitterType = d["emitterType"].asInt(0);
  o.angle = f("angle", 90);
  o.angleVariance = f("angleVariance", 0);
  o.speed = f("speed", 0);
  o.speedVariance = f("speedVariance", 0);
  o.gravity = Vec2(f("gravityx", 0), f("gravityy", 0));
  o.radialAccel = f("radialAcceleration", 0);
  o.radialAccelVariance = f("radialAccelVariance", 0);
  o.tangentialAccel = f("tangentialAcceleration", 0);
  o.tangentialAccelVariance = f("tangentialAccelVariance", 0);
  o.life = f("particleLifespan", 1);
  o.lifeVariance = f("particleLifespanVariance", 0);
  o.startSize = f("startParticleSize", 10);
  o.startSizeVariance = f("startParticleSizeVariance", 0);
  o.endSize = f("finishParticleSize", -1);
  o.endSizeVariance = f("finishParticleSizeVariance", 0);
  o.startSpin = f("rotationStart", 0);
  o.startSpinVariance = f("rotationStartVariance", 0);
  o.endSpin = f("rotationEnd", 0);
  o.endSpinVariance = f("rotationEndVariance", 0);
  // The colour keys are put together from a prefix and these endings, as in startColorVarianceRed.
  // Only the final alpha defaults to 0, so an effect that names no colours goes from opaque white
  // to transparent.
  const char* ch[4] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    o.startColor[i] = f(("startColor" + std::string(ch[i])).c_str(), 1);
    o.startColorVariance[i] = f(("startColorVariance" + std::string(ch[i])).c_str(), 0);
    o.endColor[i] = f(("finishColor" + std::string(ch[i])).c_str(), i == 3 ? 0 : 1);
    o.endColorVariance[i] = f(("finishColorVariance" + std::string(ch[i])).c_str(), 0);
  }
  o.positionVariance = Vec2(f("sourcePositionVariancex", 0), f("sourcePositionVariancey", 0));
  o.maxRadius = f("maxRadius", 0);
  o.maxRadiusVariance = f("maxRadiusVariance", 0);
  o.minRadius = f("minRadius", 0);
  o.rotatePerSecond = f("rotatePerSecond", 0);
  o.rotatePerSecondVariance = f("rotatePerSecondVariance", 0);
  // GL_ONE as the destination factor: colours add up, as flames do.
  o.additive = d["blendFuncDestination"].asInt(771) == 1;
  o.textureFileName = d["textureFileName"].asString();
  o.textureImageData = d["textureImageData"].asString();
  clampParticleSettings(o);
  return true;
}

// Brings any settings, parsed or built by hand, into the ranges the simulation counts on. Running
// it twice does no harm, which matters because parsed settings pass through it again in
// initWithSettings.
void clampParticleSettings(ParticleSettings& o) {
  // Non-finite values fall to the lower bound, since std::clamp would let a NaN through. An
  // infinite life therefore becomes 0, and an infinite duration becomes -1, which is endless.
  const auto within = [](float& v, float lo, float hi) { v = std::isfinite(v) ? std::clamp(v, lo, hi) : lo; };
  // These values may have either sign, so a non-finite one becomes 0, no motion, and not the lower
  // bound, which would be the strongest push backwards.
  const auto motion = [](float& v) {
    v = std::isfinite(v) ? std::clamp(v, -kMaxParticleMotion, kMaxParticleMotion) : 0.f;
  };
  o.maxParticles = std::clamp(o.maxParticles, 0, kMaxParticles);
  // Written as a negated comparison so that NaN is caught along with negatives; all of them become
  // the one endless mark, -1. The end size below uses the same form, where -1 means it keeps the
  // start size.
  if (!(o.duration >= 0)) o.duration = -1;
  within(o.duration, -1, kMaxEmitterDuration);
  if (o.emitterType != 1) o.emitterType = 0;
  within(o.life, 0, kMaxParticleLife);
  within(o.lifeVariance, 0, kMaxParticleLife);
  within(o.startSize, 0, kMaxParticleSize);
  within(o.startSizeVariance, 0, kMaxParticleSize);
  if (!(o.endSize >= 0)) o.endSize = -1;
  within(o.endSize, -1, kMaxParticleSize);
  within(o.endSizeVariance, 0, kMaxParticleSize);
  for (float* v : {&o.angle, &o.angleVariance, &o.speed, &o.speedVariance, &o.gravity.x, &o.gravity.y,
                   &o.radialAccel, &o.radialAccelVariance, &o.tangentialAccel, &o.tangentialAccelVariance,
                   &o.startSpin, &o.startSpinVariance, &o.endSpin, &o.endSpinVariance, &o.positionVariance.x,
                   &o.positionVariance.y, &o.maxRadius, &o.maxRadiusVariance, &o.minRadius, &o.rotatePerSecond,
                   &o.rotatePerSecondVariance}) {
    motion(*v);
  }
  // The largest side a particle can start or end with. An end size of -1 adds nothing wrong here,
  // because the start size is in the comparison too.
  const float largest = std::max(o.startSize + o.startSizeVariance, o.endSize + o.endSizeVariance);
  if (largest > 0) {
    // Limits the area all particles could cover together, so doubling the size quarters the number
    // allowed. The comparison is made in float because for tiny sizes the quotient may be too
    // large for an int; at least one particle is kept.
    const float fit = kMaxParticleCover / (largest * largest);
    if (fit < static_cast<float>(o.maxParticles)) o.maxParticles = std::max(1, static_cast<int>(fit));
  }
  for (int i = 0; i < 4; ++i) {
    within(o.startColor[i], 0, 1);
    within(o.startColorVariance[i], 0, 1);
    within(o.endColor[i], 0, 1);
    within(o.endColorVariance[i], 0, 1);
  }
}

namespace {

// Gathers six bits per character and puts out a byte whenever eight are ready. "TQ==" gives 19 and
// 16, so acc is 1232 with 12 bits; shifted right by 4 that is 77, one byte, and the 4 bits left
// over are dropped. Old bits shifted off the top of acc have already been written.
std::vector<uint8_t> fromBase64(const std::string& text) {
  std::vector<uint8_t> out;
  uint32_t acc = 0;
  int bits = 0;
  for (char ch : text) {
    int v;
    if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
    else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
    else if (ch == '+') v = 62;
    else if (ch == '/') v = 63;
    else continue;  // padding and line breaks
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  return out;
}

// gzip or zlib data inflated; the input itself when it is neither.
std::vector<uint8_t> inflateIfCompressed(const std::vector<uint8_t>& in) {
  const bool gzip = in.size() > 2 && in[0] == 0x1f && in[1] == 0x8b;
  // A zlib header has 8, deflate, in its low four bits, and its first two bytes read as one number
  // divide by 31: 0x78 0x9c is 30876, or 31 * 996. A PNG starts with 0x89 and so passes through as
  // it is.
  const bool zlib = in.size() > 2 && (in[0] & 0x0f) == 8 && ((in[0] << 8) | in[1]) % 31 == 0;
  if (!gzip && !zlib) return in;
  z_stream zs{};
  // 15 is the largest window, and adding 32 makes zlib tell gzip from zlib headers by itself.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return {};
  std::vector<uint8_t> out;
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  uint8_t buf[16384];
  int rc = Z_OK;
  // A picture of a particle is small; anything past 16 MB is not one.
  while (rc == Z_OK && out.size() < (16u << 20)) {
    zs.next_out = buf;
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
  }
  inflateEnd(&zs);
  // Only a stream that reached its end counts. Cut-off or damaged data, or a loop stopped by the
  // size limit, gives an empty result and not half a picture.
  return rc == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

}  // namespace

// Undoes the layers in order: base64, then compression if there is any, then the image format.
// Text that yields no bytes returns null.
Texture2D* decodeEmbeddedImage(const std::string& base64, const std::string& name) {
  const std::vector<uint8_t> bytes = inflateIfCompressed(fromBase64(base64));
  if (bytes.empty()) return nullptr;
  // The stream reads straight from `bytes` without copying, so the vector has to outlive the load.
  // The 1 passed to IMG_Load_RW makes it close the stream, even when loading fails.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  return Texture2D::createWithSurface(s, name);
}

ParticleSettings placeholderParticleSettings() {
  // A faint, slow plume of a dozen soft dots: it shows where an effect plays
  // without standing for any particular one, and hides nothing beneath.
  ParticleSettings s;
  s.maxParticles = 12;
  // Only what differs from the defaults of ParticleSettings is set. With 12 particles living 1.2
  // seconds, update emits 10 a second.
  s.angleVariance = 15;
  s.speed = 40, s.speedVariance = 10;
  s.life = 1.2f, s.lifeVariance = 0.3f;
  s.startSize = 28, s.endSize = 10;
  s.positionVariance = {30, 4};
  const float colour[4] = {0.95f, 0.75f, 0.45f, 0.45f};
  std::copy(colour, colour + 4, s.startColor);
  std::copy(colour, colour + 3, s.endColor);  // fading out to nothing
  s.endColor[3] = 0;
  return s;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
  return createAutoreleasedBy<ParticleSystemQuad>([&](ParticleSystemQuad& p) { return p.initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithSettings(const ParticleSettings& settings, Texture2D* texture) {
  return createAutoreleasedBy<ParticleSystemQuad>(
      [&](ParticleSystemQuad& p) { return p.initWithSettings(settings, texture); });
}

// A missing or unreadable effect still makes a working node. The picture is looked for in order:
// the named file, the embedded data, then the soft dot that initWithSettings puts in for null.
bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
  ParticleSettings s;
  FileUtils* fu = FileUtils::getInstance();
  const bool found = !fu->fullPathForFilename(plistFile).empty();
  if (!found) {
    // Like a missing picture: a stand-in drawn where the effect goes, and a
    // word in the debug log only, since the art is not shipped.
    logTagged(LogLevel::Debug, "render", "particle effect %s not found; drawing a placeholder", plistFile.c_str());
    s = placeholderParticleSettings();
  } else if (!parseParticleSettings(fu->getStringFromFile(plistFile), s)) {
    logTagged(LogLevel::Warn, "render", "particle effect %s unreadable; it draws nothing", plistFile.c_str());
    s = ParticleSettings{};  // no particles
  }
  Texture2D* tex = nullptr;
  if (!s.textureFileName.empty() && fu->isFileExist(s.textureFileName))
    tex = TextureCache::getInstance()->addImage(s.textureFileName);
  if (!tex && !s.textureImageData.empty()) {
    // Embedded pictures are cached under the effect's file, so every copy of
    // the effect shares one.
    const std::string key = plistFile + "#texture";
    // Asking the cache first saves decoding again for each copy. A failed decode is not stored, so
    // the next copy tries anew.
    tex = TextureCache::getInstance()->getTextureForKey(key);
    if (!tex) {
      tex = decodeEmbeddedImage(s.textureImageData, key);
      if (tex) TextureCache::getInstance()->addTexture(key, tex);
      else logTagged(LogLevel::Warn, "render", "particle effect %s: its embedded picture is unreadable", plistFile.c_str());
    }
  }
  return initWithSettings(s, tex);
}

bool ParticleSystemQuad::initWithSettings(const ParticleSettings& settings, Texture2D* texture) {
  _settings = settings;
  clampParticleSettings(_settings);
  _texture = texture ? texture : softDot();
  markSceneChanged();
  // Emission stops at maxParticles, so with this room set aside adding a particle need not move
  // the others in memory.
  _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
  _active = _settings.maxParticles > 0;
  return true;
}

void ParticleSystemQuad::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// Restarts emission from nothing, also for an emitter whose duration has run out. The scene is
// marked before the clearing, as afterwards there would be no telling whether anything had been on
// show.
void ParticleSystemQuad::resetSystem() {
  if (!_particles.empty()) markSceneChanged();
  _particles.clear();
  _elapsed = 0;
  _emitCarry = 0;
  _active = _settings.maxParticles > 0;
}

// An even spread around the base: 90 with a variance of 15 gives 75 up to 105. Each call advances
// _rng, even when the variance is 0.
float ParticleSystemQuad::vary(float base, float variance) {
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  return base + variance * u(_rng);
}

// Adds at most one particle; the caller checks that there is room. Starting values are drawn at
// random once, and the rates of change are set so that each value reaches its end just as the life
// runs out.
void ParticleSystemQuad::emitOne() {
  const ParticleSettings& s = _settings;
  Particle p{};
  p.timeLeft = std::max(0.f, vary(s.life, s.lifeVariance));
  // Shorter than a millisecond it would never be drawn, and its rates of
  // change (divided by its life) would run away.
  if (p.timeLeft < 1e-3f) return;
  p.pos = Vec2(vary(0, s.positionVariance.x), vary(0, s.positionVariance.y));
  const float a = vary(s.angle, s.angleVariance) * kPi / 180;
  const float v = vary(s.speed, s.speedVariance);
  p.dir = Vec2(std::cos(a) * v, std::sin(a) * v);
  p.radialAccel = vary(s.radialAccel, s.radialAccelVariance);
  p.tangentialAccel = vary(s.tangentialAccel, s.tangentialAccelVariance);
  p.size = std::max(0.f, vary(s.startSize, s.startSizeVariance));
  // Without an end size the particle's own varied start size is used, so its size never changes.
  // Otherwise, going from 28 to 10 in 1.2 seconds gives a rate of -15 a second.
  const float end = s.endSize < 0 ? p.size : std::max(0.f, vary(s.endSize, s.endSizeVariance));
  p.sizeDelta = (end - p.size) / p.timeLeft;
  p.spin = vary(s.startSpin, s.startSpinVariance);
  p.spinDelta = (vary(s.endSpin, s.endSpinVariance) - p.spin) / p.timeLeft;
  for (int i = 0; i < 4; ++i) {
    p.color[i] = std::clamp(vary(s.startColor[i], s.startColorVariance[i]), 0.f, 1.f);
    const float e = std::clamp(vary(s.endColor[i], s.endColorVariance[i]), 0.f, 1.f);
    p.colorDelta[i] = (e - p.color[i]) / p.timeLeft;
  }
  // The circling kind keeps its angle and turning speed in radians. Its random position above is
  // replaced in the same update that emits it, before it is drawn.
  if (s.emitterType == 1) {
    p.angle = a;
    p.radius = vary(s.maxRadius, s.maxRadiusVariance);
    p.radiusDelta = (s.minRadius - p.radius) / p.timeLeft;
    p.degreesPerSecond = vary(s.rotatePerSecond, s.rotatePerSecondVariance) * kPi / 180;
  }
  _particles.push_back(p);
}

void ParticleSystemQuad::update(float dt) {
  if (dt <= 0) return;
  const ParticleSettings& s = _settings;
  // Living particles move every frame; an emitter with none left draws
  // nothing new.
  const bool hadParticles = !_particles.empty();
  if (_active) {
    // At this rate the births of one average lifetime fill the whole number. A life of 0 emits
    // nothing, which also avoids dividing by it.
    const float rate = s.life > 0 ? s.maxParticles / s.life : 0;
    _emitCarry += rate * dt;
    // The fraction left in _emitCarry is kept between frames: at 10 a second and 60 frames a
    // second it grows by about 0.17, so a particle comes every six frames or so. The carry drops
    // even if emitOne adds none, so the loop always ends.
    while (_emitCarry >= 1 && static_cast<int>(_particles.size()) < s.maxParticles) {
      emitOne();
      _emitCarry -= 1;
    }
    // While the emitter is full the debt is held to one particle; otherwise it would pile up and
    // burst out as places came free.
    if (static_cast<int>(_particles.size()) >= s.maxParticles) _emitCarry = std::min(_emitCarry, 1.f);
    _elapsed += dt;
    // Checked after emitting, so a duration of 0 still gets one update's worth. Particles already
    // alive go on until their own time is up.
    if (s.duration >= 0 && _elapsed >= s.duration) _active = false;
  }
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.timeLeft -= dt;
    if (p.timeLeft <= 0) {
      // The last particle fills the gap, which avoids shifting the rest but changes their drawing
      // order. The index stays put so that the moved one is aged in this update too.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    if (s.emitterType == 1) {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.radiusDelta * dt;
      // Angle 0 lies to the left of the emitter, at (-radius, 0).
      p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    } else {
      const float len = p.pos.length();
      // A particle exactly at the emitter has no outward direction, so only gravity acts on it and
      // there is no division by zero.
      const Vec2 radial = len > 0 ? p.pos / len : Vec2::ZERO;
      const Vec2 tangential(-radial.y, radial.x);
      const Vec2 acc = s.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
      // The speed changes first and the new speed moves the particle, so the result depends
      // slightly on the length of the step.
      p.dir += acc * dt;
      p.pos += p.dir * dt;
    }
    // Far off any screen it is still drawn where the drawing's numbers hold.
    p.pos = Vec2(std::clamp(p.pos.x, -kMaxParticleTravel, kMaxParticleTravel),
                 std::clamp(p.pos.y, -kMaxParticleTravel, kMaxParticleTravel));
    p.size = std::clamp(p.size + p.sizeDelta * dt, 0.f, kMaxParticleSize);
    p.spin += p.spinDelta * dt;
    for (int k = 0; k < 4; ++k) p.color[k] = std::clamp(p.color[k] + p.colorDelta[k] * dt, 0.f, 1.f);
    ++i;
  }
  // The earlier state counts as well: when the last particle dies the list is empty, yet the scene
  // must be drawn again for it to vanish.
  if (hadParticles || !_particles.empty()) markSceneChanged();
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  if (_particles.empty() || !_texture) return;
  Texture2D* tex = _texture.get();
  const Rect src(0, 0, tex->getPixelsWide(), tex->getPixelsHigh());
  const Color3B& tint = getDisplayedColorCached();
  // This setting outlasts the call, so it is put back after the loop. An early return added
  // between the two would leave later nodes drawn with added colours.
  renderer.setAdditiveBlending(_settings.additive);
  for (const Particle& p : _particles) {
    if (p.size <= 0) continue;
    // Centred on the particle, turned by its spin, of its size.
    const float r = -p.spin * kPi / 180, c = std::cos(r), sn = std::sin(r);
    AffineTransform m;
    m.a = c;
    m.b = sn;
    m.c = -sn;
    m.d = c;
    // Turning happens about the quad's corner, so its turned half-size is taken off to bring the
    // centre onto the particle. With size 10 and no turn the corner is at pos - 5 both ways; with
    // r at a quarter turn it is at x + 5, y - 5.
    m.tx = p.pos.x - (c * p.size - sn * p.size) / 2;
    m.ty = p.pos.y - (sn * p.size + c * p.size) / 2;
    // The particle's colours stay within 0..1, so each product fits a byte. The fourth is scaled
    // by the opacity passed in, so fading the node fades its particles.
    const Color4B col(static_cast<uint8_t>(p.color[0] * tint.r), static_cast<uint8_t>(p.color[1] * tint.g),
                      static_cast<uint8_t>(p.color[2] * tint.b), static_cast<uint8_t>(p.color[3] * alpha));
    renderer.drawTexturedQuad(tex, src, false, world.concat(m), Size(p.size, p.size), col, false, false);
  }
  renderer.setAdditiveBlending(false);
}

}  // namespace eng

/*
 * Runs particle effects on a headless host and checks them at three levels: the settings parsed
 * from a property list, the number of live particles as time passes, and the pixels drawn. The
 * fixture writes the flame's file and starts an empty scene; a test then creates an effect by file
 * name, adds it to the scene and steps time. Variants are made by editing the text of `kFire` and
 * writing it under a new name, which has to happen before the effect is created.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

// A small flame: rises, grows dim, adds its light to what is behind.
const char* kFire = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>60</integer>
<key>duration</key><real>-1</real>
<key>emitterType</key><integer>0</integer>
<key>angle</key><real>90</real><key>angleVariance</key><real>10</real>
<key>speed</key><real>60</real><key>speedVariance</key><real>20</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>0</real>
<key>particleLifespan</key><real>1.0</real><key>particleLifespanVariance</key><real>0.2</real>
<key>startParticleSize</key><real>40</real><key>finishParticleSize</key><real>10</real>
<key>startColorRed</key><real>0.9</real><key>startColorGreen</key><real>0.4</real><key>startColorBlue</key><real>0.1</real>
<key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0</real><key>finishColorBlue</key><real>0</real>
<key>finishColorAlpha</key><real>0</real>
<key>sourcePositionVariancex</key><real>10</real><key>sourcePositionVariancey</key><real>0</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>fire.png</string>
</dict></plist>)";

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.text("fire_particle.plist", kFire);
    scene = eng::Scene::create();
    host.runScene(scene);
  }
  eng::headless::HeadlessHost host;
  drawingtest::PictureFolder files;
  eng::Scene* scene = nullptr;
};

TEST_F(ParticleTest, StandardFieldsAreRead) {
  eng::ParticleSettings s;
  ASSERT_TRUE(eng::parseParticleSettings(kFire, s));
  EXPECT_EQ(s.maxParticles, 60);
  EXPECT_FLOAT_EQ(s.duration, -1);
  EXPECT_FLOAT_EQ(s.speed, 60);
  EXPECT_FLOAT_EQ(s.life, 1.0f);
  EXPECT_FLOAT_EQ(s.startSize, 40);
  EXPECT_FLOAT_EQ(s.endSize, 10);
  EXPECT_FLOAT_EQ(s.startColor[1], 0.4f);
  EXPECT_FLOAT_EQ(s.endColor[3], 0);
  EXPECT_FLOAT_EQ(s.positionVariance.x, 10);
  // Blend factors 770 and 1 are OpenGL's source alpha and one: the particle's light is added to
  // the background, which is not dimmed.
  EXPECT_TRUE(s.additive);
  EXPECT_EQ(s.textureFileName, "fire.png");
  EXPECT_FALSE(eng::parseParticleSettings("not xml", s));
}

TEST_F(ParticleTest, AFlameFillsUpRisesAndStaysWithinItsBudget) {
  auto* fire = eng::ParticleSystemQuad::create("fire_particle.plist");
  ASSERT_NE(fire, nullptr);
  fire->setPosition(320, 100);
  scene->addChild(fire);
  host.stepSeconds(0.5f);
  // The shortest life is 0.8 seconds, so nothing has died yet. Sixty particles over a life of
  // about one second suggest some 30 by now, and 15 leaves room for the variance.
  const auto half = fire->getParticleCount();
  EXPECT_GT(half, 15u);
  host.stepSeconds(2.0f);
  EXPECT_LE(fire->getParticleCount(), 60u);
  EXPECT_GT(fire->getParticleCount(), 40u) << "emission keeps up with deaths";
  fire->stopSystem();
  // The longest life is 1.0 plus 0.2 seconds, so 1.5 seconds outlast the last particle born before
  // the stop.
  host.stepSeconds(1.5f);
  EXPECT_EQ(fire->getParticleCount(), 0u) << "a stopped emitter burns out";
}

// The flame's file with the value element after `key` replaced.
std::string withValue(std::string file, const std::string& key, const std::string& element) {
  const std::string tag = "<key>" + key + "</key>";
  // The tag includes its closing part, so "speed" does not match "speedVariance". The cut runs
  // from just after the tag to the end of the next closing tag: for "speed" it takes out
  // `<real>60</real>` whole, which lets a case change the element's type too. The key must be
  // present in the file.
  const size_t from = file.find(tag) + tag.size();
  const size_t to = file.find('>', file.find("</", from)) + 1;
  return file.replace(from, to - from, element);
}

// A particle file is outside input: counts, sizes and rates past any real
// effect are held to the bounds, and what is no finite number never reaches
// a conversion, so even the worst file runs and draws like any other.
TEST_F(ParticleTest, AHostileFileIsHeldToTheBoundsAndDrawsLikeAnyOther) {
  struct Case {
    const char* key;
    const char* element;
  };
  // The values cover different ways to go wrong: counts too large to allocate, numbers beyond an
  // integer's range, infinities, NaN, and a life so short that dividing by it would give an
  // enormous emission rate.
  const std::vector<Case> cases = {
      {"maxParticles", "<integer>2000000000</integer>"}, {"maxParticles", "<real>5e7</real>"},
      {"startParticleSize", "<real>30000</real>"},        {"finishParticleSize", "<real>1e30</real>"},
      {"particleLifespan", "<real>nan</real>"},           {"particleLifespan", "<real>0.0000001</real>"},
      {"speed", "<real>inf</real>"},                      {"gravityy", "<real>-3e38</real>"},
      {"startColorRed", "<real>nan</real>"},              {"finishColorAlpha", "<real>-inf</real>"},
      {"duration", "<real>nan</real>"},                   {"emitterType", "<real>1e30</real>"},
  };
  std::string all = kFire;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.element);
    // The bad values pile up in `all` for the combined run below. A key listed twice keeps its
    // later value, so the particle count ends as 5e7.
    all = withValue(all, c.key, c.element);
    eng::ParticleSettings s;
    ASSERT_TRUE(eng::parseParticleSettings(withValue(kFire, c.key, c.element), s));
    EXPECT_LE(s.maxParticles, eng::kMaxParticles);
    EXPECT_LE(s.startSize, eng::kMaxParticleSize);
    EXPECT_LE(s.endSize, eng::kMaxParticleSize);
    // Comparisons with NaN are false, so a range check like this one rejects NaN as well as values
    // out of bounds.
    EXPECT_TRUE(s.life >= 0 && s.life <= eng::kMaxParticleLife);
    EXPECT_TRUE(std::isfinite(s.speed) && std::isfinite(s.gravity.y));
    EXPECT_TRUE(s.startColor[0] >= 0 && s.startColor[0] <= 1);
    EXPECT_TRUE(s.endColor[3] >= 0 && s.endColor[3] <= 1);
    EXPECT_TRUE(s.duration == -1 || (s.duration >= 0 && s.duration <= eng::kMaxEmitterDuration));
    EXPECT_TRUE(s.emitterType == 0 || s.emitterType == 1);
  }
  EXPECT_EQ(eng::ParticleSettings{}.maxParticles, 0);

  // Every one of them in one file, run for a second and drawn.
  files.text("hostile.plist", all);
  auto* effect = eng::ParticleSystemQuad::create("hostile.plist");
  effect->setPosition(320, 500);
  scene->addChild(effect);
  host.stepSeconds(1.0f);
  const eng::ParticleSettings& s = effect->getSettings();
  const float largest = std::max(s.startSize + s.startSizeVariance, s.endSize + s.endSizeVariance);
  // Limits on count and size alone would still allow very many very large particles, so their
  // product, the area that could be painted in a frame, has a bound of its own. The variance is
  // included because it can enlarge a particle.
  EXPECT_LE(s.maxParticles * largest * largest, eng::kMaxParticleCover);
  EXPECT_LE(effect->getParticleCount(), static_cast<size_t>(s.maxParticles));
  eng::headless::HeadlessCanvas canvas;
  canvas.draw();
}

TEST_F(ParticleTest, TheFlameBrightensWhatIsBehindIt) {
  eng::headless::HeadlessCanvas canvas;
  scene->addChild(eng::LayerColor::create(eng::Color4B(20, 20, 60, 255)), -1);
  auto* fire = eng::ParticleSystemQuad::create("fire_particle.plist");
  fire->setPosition(320, 100);
  scene->addChild(fire);
  host.stepSeconds(1.0f);
  const eng::Color4B above = canvas.pixelAt(320, 130);
  EXPECT_GT(above.r, 60) << "light added above the emitter";
  // The fastest particle climbs 80 a second for 1.2 seconds, 96 above the emitter at 100, so
  // height 600 stays plain background.
  const eng::Color4B far = canvas.pixelAt(320, 600);
  EXPECT_TRUE(drawingtest::near(far, eng::Color4B(20, 20, 60, 255)));
}

// A picture packed the way particle files carry it: PNG, gzip, base64.
std::string packedPicture(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 128, 0, 255));
  std::vector<uint8_t> png(65536);
  SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  // The last argument, 0, leaves the stream open, so its position can still be read as the length
  // of the PNG.
  IMG_SavePNG_RW(s, rw, 0);
  png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  z_stream zs{};
  // Window bits of 15 are the largest window, and adding 16 selects gzip's header and trailer in
  // place of zlib's.
  deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);  // gzip wrapper
  // The spare room lets a single `deflate` call finish even if the data does not shrink.
  std::vector<uint8_t> gz(png.size() + 1024);
  zs.next_in = png.data();
  zs.avail_in = static_cast<uInt>(png.size());
  zs.next_out = gz.data();
  zs.avail_out = static_cast<uInt>(gz.size());
  deflate(&zs, Z_FINISH);
  gz.resize(zs.total_out);
  deflateEnd(&zs);
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < gz.size(); i += 3) {
    // Three bytes make 24 bits, written as four digits of 6 bits. Bytes past the end count as zero
    // and their digits become "=": a lone last byte 77 gives digits 19 and 16, so "TQ==".
    const uint32_t n = (gz[i] << 16) | (i + 1 < gz.size() ? gz[i + 1] << 8 : 0) | (i + 2 < gz.size() ? gz[i + 2] : 0);
    out += abc[(n >> 18) & 63];
    out += abc[(n >> 12) & 63];
    out += i + 1 < gz.size() ? abc[(n >> 6) & 63] : '=';
    out += i + 2 < gz.size() ? abc[n & 63] : '=';
    // Each line carries 57 bytes, which is 19 groups or 76 characters; the decoder has to skip the
    // breaks.
    if (i % 57 == 54) out += "\n";  // files wrap their data
  }
  return out;
}

TEST_F(ParticleTest, APictureCarriedInTheFileIsUsedWhenNoImageFileIsThere) {
  std::string fire = kFire;
  const std::string tail = "</dict></plist>";
  fire.replace(fire.rfind(tail), tail.size(),
               "<key>textureImageData</key><string>" + packedPicture(12, 10) + "</string>" + tail);
  files.text("packed.plist", fire);
  auto* a = eng::ParticleSystemQuad::create("packed.plist");
  auto* b = eng::ParticleSystemQuad::create("packed.plist");
  ASSERT_NE(a->getTexture(), nullptr);
  EXPECT_EQ(a->getTexture()->getPixelsWide(), 12);
  EXPECT_EQ(a->getTexture()->getPixelsHigh(), 10);
  // Comparing the pointers shows that both effects share one texture.
  EXPECT_EQ(a->getTexture(), b->getTexture()) << "decoded once";
  EXPECT_EQ(eng::decodeEmbeddedImage("not a picture", "x"), nullptr);
}

// The art is not shipped, so a missing effect is what a missing picture is:
// a placeholder in its place, named only in the debug log.
TEST_F(ParticleTest, AMissingFileDrawsItsPlaceholderAndSaysSoOnlyInTheDebugLog) {
  eng::headless::HeadlessCanvas canvas;
  scene->addChild(eng::LayerColor::create(eng::Color4B(20, 20, 60, 255)), -1);
  host.clearLog();
  auto* stand = eng::ParticleSystemQuad::create("nosuch.plist");
  ASSERT_NE(stand, nullptr);
  stand->setPosition(320, 100);
  scene->addChild(stand);
  host.stepSeconds(1.0f);
  EXPECT_GT(stand->getParticleCount(), 0u);
  EXPECT_LE(stand->getParticleCount(), 12u) << "a faint plume, not an effect of its own";
  int lit = 0;
  // Samples a grid of 21 by 21 points round the emitter, since the particles' exact places are
  // random.
  for (int y = 90; y <= 170; y += 4)
    for (int x = 280; x <= 360; x += 4) lit += !drawingtest::near(canvas.pixelAt(x, y), eng::Color4B(20, 20, 60, 255));
  EXPECT_GT(lit, 0) << "it shows where it plays";
  EXPECT_TRUE(drawingtest::near(canvas.pixelAt(320, 600), eng::Color4B(20, 20, 60, 255))) << "and only there";
  // The failure message is built only when the check fails, so `front` is not called on an empty
  // list.
  EXPECT_TRUE(host.logLines().empty()) << host.logLines().front().text;
  eng::setDebugLogging(true);
  // A second name is used so that the line found can only come from this call, made while debug
  // logging is on.
  eng::ParticleSystemQuad::create("nosuch2.plist");
  eng::setDebugLogging(false);
  EXPECT_TRUE(host.logContains("nosuch2.plist"));
  // A file that is there but no effect still says so: that is damage, not missing art.
  files.text("broken.plist", "not a property list");
  // A damaged file still yields an effect that can be added and stepped; it just emits nothing.
  // Its message must appear although debug logging is off again.
  eng::ParticleSystemQuad* broken = eng::ParticleSystemQuad::create("broken.plist");
  scene->addChild(broken);
  host.stepSeconds(0.5f);
  EXPECT_EQ(broken->getParticleCount(), 0u);
  EXPECT_TRUE(host.logContains("broken.plist"));
}

TEST_F(ParticleTest, EffectsLeaveTheGamesSeededRollsAlone) {
  auto rolls = [] {
    std::vector<int> r;
    for (int i = 0; i < 8; ++i) r.push_back(eng::random(1, 100));
    return r;
  };
  eng::Random::seedAll(42);
  const auto plain = rolls();
  // Seeding again restarts the same sequence. If creating the effect or emitting particles drew
  // from the game's generator, the rolls afterwards would be shifted and differ from `plain`.
  eng::Random::seedAll(42);
  auto* fire = eng::ParticleSystemQuad::create("fire_particle.plist");
  scene->addChild(fire);
  host.stepSeconds(0.5f);
  EXPECT_EQ(rolls(), plain);
}

}  // namespace

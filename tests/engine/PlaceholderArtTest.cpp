// The shipped stand-in pictures drawn as a player sees them: a bar's fill
// shows how full it is between its back and its cover, and pictures laid
// over others let what lies beneath show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

using drawingtest::near;
using eng::Color4B;
using eng::Sprite;

const Color4B kGround{200, 0, 200, 255};

int distance(const Color4B& a, const Color4B& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class PlaceholderArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = eng::Scene::create();
    host.runScene(scene);
    scene->addChild(eng::LayerColor::create(kGround), -10);
  }
  Sprite* add(const char* frame, float x, float y, int depth) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    s->setPosition(x, y);
    scene->addChild(s, depth);
    return s;
  }

  // What shows at a point of the picture (its centre plus `at` of its size)
  // drawn at `scale` over a whole screen of each of two colours.
  std::array<Color4B, 2> seenOverTwoGrounds(const char* name, float scale = 1, eng::Vec2 at = {0, 0}) {
    pictures.solid("under0.png", 640, 1136, kUnder[0]);
    pictures.solid("under1.png", 640, 1136, kUnder[1]);
    std::array<Color4B, 2> seen;
    for (int i = 0; i < 2; ++i) {
      scene->removeAllChildren();
      Sprite* beneath = Sprite::create(i == 0 ? "under0.png" : "under1.png");
      beneath->setPosition(320, 568);
      scene->addChild(beneath, 0);
      Sprite* s = add(name, 320, 568, 1);
      s->setScale(scale);
      canvas.draw();
      const eng::Size z = s->getContentSize();
      seen[i] = canvas.pixelAt(320 + at.x * z.width * scale, 568 + at.y * z.height * scale);
    }
    return seen;
  }
  static constexpr Color4B kUnder[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};

  eng::headless::HeadlessHost host;
  drawingtest::PictureFolder pictures;
  eng::headless::HeadlessCanvas canvas;
  eng::Scene* scene = nullptr;
};

TEST_F(PlaceholderArtTest, EveryBarShowsItsFillAtThirtyPercentBetweenItsBackAndCover) {
  struct Case {
    const char *back, *fill, *cover;
  };
  const Case cases[] = {
      {"hpbarback.png", "hpbarfront.png", "hpbartop.png"},
      {"nuqibarback.png", "nuqibarfront.png", "nuqibartop.png"},
      {"loadingbarback.png", "loadingbarfront.png", nullptr},
      {"renwubarback.png", "renwubarfront.png", nullptr},
      {"vipexpbarback.png", "vipexpbarfront.png", nullptr},
      {"dengjitiao1.png", "dengjitiao2.png", nullptr},
      {"shouyejingyantiao1.png", "shouyejingyantiao2.png", nullptr},
      {"shenglidengji1.png", "shenglidengji2.png", nullptr},
      {"jingyandi.png", "jingyanshang.png", nullptr},
  };
  struct Drawn {
    const Case* c;
    float left, end, right, y;
  };
  std::vector<Drawn> drawn;
  float y = 80;
  for (const Case& c : cases) {
    // As the screens build them: the fill anchored at its left end, over
    // the back's left edge, and the cover over both.
    const float w = add(c.back, 320, y, 1)->getContentSize().width;
    Sprite* fill = add(c.fill, 320 - w / 2, y, 2);
    fill->setAnchorPoint({0.f, 0.5f});
    fill->setScaleX(0.3f);
    if (c.cover) add(c.cover, 320, y, 3);
    drawn.push_back({&c, 320 - w / 2, 320 - w / 2 + 0.3f * fill->getContentSize().width, 320 + w / 2, y});
    y += 100;
  }
  canvas.draw();
  for (const Drawn& d : drawn) {
    const Color4B full = canvas.pixelAt(d.left + 4, d.y);
    const Color4B empty = canvas.pixelAt(d.right - 4, d.y);
    EXPECT_GT(distance(full, empty), 150) << d.c->fill << " does not stand out from " << d.c->back;
    EXPECT_GT(distance(empty, kGround), 150) << d.c->back << " is not drawn";
    EXPECT_TRUE(near(canvas.pixelAt(d.end - 3, d.y), full)) << d.c->fill << ": filled up to 30 %";
    EXPECT_TRUE(near(canvas.pixelAt(d.end + 3, d.y), empty)) << d.c->fill << ": empty past 30 %";
  }
}

TEST_F(PlaceholderArtTest, PicturesLaidOverOthersLetWhatIsBeneathShow) {
  struct Case {
    const char* name;
    bool clear;  // the middle is open; else translucent
  };
  const Case cases[] = {
      {"hpbartop.png", true},        {"nuqibartop.png", true},    {"skilliconboard.png", true},
      {"lvdaojunkuang.png", true},   {"xiakeheadboardred.png", true}, {"bigshiye.png", true},
      {"texiao3-1.png", false},      {"buffbaoji.png", false},    {"deadani5.png", false},
      // Decorations and stamps: an outline, never a fill over text.
      {"xiaozhushou.png", true},     {"shengliguangquan.png", true}, {"guanqiajiantou.png", true},
      {"zhenxingqipan.png", true},
  };
  const Color4B* under = kUnder;
  for (const Case& c : cases) {
    const std::array<Color4B, 2> seen = seenOverTwoGrounds(c.name);
    if (c.clear) {
      EXPECT_TRUE(near(seen[0], under[0]) && near(seen[1], under[1])) << c.name << " hides its middle";
    } else {
      EXPECT_GT(distance(seen[0], seen[1]), 120) << c.name << " shows nothing of what is beneath";
      EXPECT_GT(distance(seen[0], under[0]), 40) << c.name << " is not drawn at all";
    }
  }
}

// A battle's effects burst over the figures' names and bars, scaled up as
// the skills play them: most of what lies beneath shows through them, all
// over them.
TEST_F(PlaceholderArtTest, BattleEffectsLeaveWhatTheyCrossReadable) {
  for (const char* name : {"texiao3-1.png", "texiao0-1.png", "texiao001.png", "deadani5.png", "buffbaoji.png"}) {
    for (const eng::Vec2& at : {eng::Vec2(0, 0), eng::Vec2(0.25f, 0.25f), eng::Vec2(-0.45f, 0.1f)}) {
      const std::array<Color4B, 2> seen = seenOverTwoGrounds(name, 1.8f, at);
      EXPECT_GT(distance(seen[0], seen[1]), distance(kUnder[0], kUnder[1]) * 7 / 10)
          << name << " at " << at.x << "," << at.y << " hides what it crosses";
    }
  }
}

// What a newcomer reads off a picture with no art: a board is an opaque,
// muted panel; a button carries its caption; a locked picture is grey with
// a padlock; the sect heads differ by their names.
TEST_F(PlaceholderArtTest, EachPictureShowsItsPart) {
  struct Probe {
    int bright = 0, light = 0, coloured = 0, opaque = 0, total = 0;
  };
  // Counts over the picture's box, drawn alone over the ground.
  auto probe = [&](const char* name) {
    scene->removeAllChildren();
    scene->addChild(eng::LayerColor::create(kGround), -10);
    Sprite* s = add(name, 320, 568, 1);
    canvas.draw();
    const eng::Size z = s->getContentSize();
    Probe p;
    for (float y = 568 - z.height / 2 + 1; y < 568 + z.height / 2 - 1; y += 1)
      for (float x = 320 - z.width / 2 + 1; x < 320 + z.width / 2 - 1; x += 1) {
        const Color4B c = canvas.pixelAt(x, y);
        ++p.total;
        if (c.r > 230 && c.g > 220 && c.b > 190) ++p.bright;
        if (c.r > 180 && c.g > 180 && c.b > 180) ++p.light;
        if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 40) ++p.coloured;
        if (distance(c, kGround) > 60) ++p.opaque;
      }
    return p;
  };
  const Probe board = probe("tongyongpopupback.png");
  EXPECT_EQ(board.opaque, board.total) << "a board hides what lies beneath";
  EXPECT_LT(board.coloured, board.total / 20) << "a board is muted";
  const Probe fight = probe("tiaozhanbtn1.png"), plain = probe("tongyongbutton1.png");
  EXPECT_GT(fight.bright, plain.bright + 200) << "挑战 carries its caption; a plain button leaves its middle to the screen";
  const Probe locked = probe("guanqia2.png"), open = probe("guanqia.png");
  EXPECT_LT(locked.coloured, locked.total / 50) << "a locked picture is grey";
  EXPECT_GT(open.coloured, open.total / 2);
  EXPECT_GT(locked.light, open.light + 100) << "a padlock on it";
  // The four sect heads: drawn alike but for their names.
  std::vector<std::vector<Color4B>> heads;
  for (int sect = 1; sect <= 4; ++sect) {
    const std::string name = "menpaiheadicon" + std::to_string(sect) + "-1.png";
    scene->removeAllChildren();
    add(name.c_str(), 320, 568, 1);
    canvas.draw();
    std::vector<Color4B> band;
    for (float x = 275; x < 365; x += 1) band.push_back(canvas.pixelAt(x, 530));
    heads.push_back(band);
  }
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) {
      int differ = 0;
      for (std::size_t i = 0; i < heads[a].size(); ++i) differ += distance(heads[a][i], heads[b][i]) > 100;
      EXPECT_GT(differ, 5) << "sects " << a + 1 << " and " << b + 1 << " carry different names";
    }
}

}  // namespace

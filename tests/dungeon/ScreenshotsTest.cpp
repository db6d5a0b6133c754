// What a player sees of the city list, a floor with its objects, the
// merchant's shop and a loot burst, drawn to build/tests/screenshots/ and
// checked for what the picture must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/TextFormat.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/dungeon/DiXiaChengLevelScene.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "host/headless/HeadlessCanvas.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"

using namespace dungeon;

namespace {

class DungeonScreenshots : public support::GameTest {
 protected:
  // The size limit catches a picture that is missing or practically empty. The legibility check
  // then reads the running scene itself, so a shot must be taken while the screen it names is
  // still open.
  void shot(const std::string& name) {
    EXPECT_GT(std::filesystem::file_size(snapshot(name)), 1000u) << name;
    const auto findings = support::legibilityFindings(host->runningScene(), {640, 1136});
    EXPECT_TRUE(findings.empty()) << name << ":\n" << support::describe(findings);
  }
  // A node's content rectangle on the screen.
  eng::Rect onScreen(const eng::Node* n) {
    // Taking the smaller corner and absolute lengths keeps the rectangle valid when a mirrored
    // parent swaps the two corners.
    const eng::Size s = n->getContentSize();
    const eng::Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  bool within(const eng::Rect& inner, const eng::Rect& outer) {
    // Half a point of slack on each side absorbs rounding from the coordinate conversions.
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
  }
  eng::Rect screenRect() { return {0, 0, 640, 1136}; }
  // Opens floor after floor until one holds an object of this kind that the figure can walk to.
  // The scene returned is the one still running. After 199 seeds without a match the result is
  // null, so callers must check it before use.
  DiXiaChengScene* floorWith(int kind, int best) {
    player().set("dixiachengbest", std::to_string(best));
    for (unsigned seed = 1; seed < 200; ++seed) {
      // Seeding has to come before the scene opens, so that a given seed leads to the same floor
      // on every run.
      eng::Random::seedAll(seed);
      open([] { go::diXiaChengScene(1); });
      host->stepSeconds(0.5f);
      DiXiaChengScene* s = screen<DiXiaChengScene>();
      for (const auto& [key, k] : s->floor().objects)
        if (k == kind && planWalk(s->floor(), s->figureTile(), tileOfKey(key)).outcome == WalkStart::Walking) return s;
    }
    return nullptr;
  }
};

TEST_F(DungeonScreenshots, TheCityListShowsTheNextCityOnTheFocusLineAndItsLabelsOnScreen) {
  player().set("dixiachengbest", "2");
  // No city is named in the condition, so all of the player's city records change and each picture
  // must show 3 - 1 = 2 attempts left of 3.
  exec(core::textf("update TCccC set todaycount=1, totalcount=3 where playerid=%i and leveltype=9", playerId));
  open([] { go::diXiaChengLevelScene(); });
  host->stepSeconds(0.5f);
  shot("dungeon-city-list");
  DiXiaChengLevelScene* list = screen<DiXiaChengLevelScene>();
  ASSERT_NE(list, nullptr);
  // With city 2 as the best, these are a cleared city, the next one to fight and a locked one.
  for (int city : {2, 3, 4}) {
    eng::Sprite* s = list->citySprite(city);
    ASSERT_NE(s, nullptr) << city;
    const eng::Rect picture = onScreen(s);
    EXPECT_TRUE(within(picture, screenRect())) << "city " << city << " lies inside the screen";
    auto* name = static_cast<eng::Label*>(s->getChildByName("cityname"));
    auto* attempts = static_cast<eng::Label*>(s->getChildByName("cityattempts"));
    ASSERT_TRUE(name && attempts);
    EXPECT_EQ(name->getString(), core::textf("第%i城", city));
    EXPECT_EQ(attempts->getString(), "今日剩余挑战次数:2/3");
    EXPECT_TRUE(within(onScreen(attempts), screenRect()));
    // Screen y grows upwards, so the smaller middle lies lower.
    EXPECT_LT(onScreen(attempts).getMidY(), onScreen(name).getMidY()) << "the attempts sit under the name";
    EXPECT_TRUE(within(onScreen(name), screenRect()));
  }
  // Cleared city 2 carries its sweep button under its picture; city 4 is locked.
  eng::Node* sweep = list->citySprite(2)->getChildByName("saodangbutton");
  ASSERT_NE(sweep, nullptr);
  EXPECT_LT(onScreen(sweep).getMidY(), onScreen(list->citySprite(2)).getMidY());
  EXPECT_NE(list->citySprite(4)->getChildByName("xiaosuo"), nullptr);
  EXPECT_NEAR(onScreen(list->citySprite(3)).getMidY(), 400, 1) << "the next city on the focus line";
  // Turned so that cleared city 2 sits on the focus line, its sweep button shows above the menu.
  host->drag({100, 600}, {100, 800});
  // Gives the list time to come to rest on a city before positions are read.
  host->stepSeconds(0.5f);
  shot("dungeon-city-list-cleared");
  EXPECT_NEAR(onScreen(list->citySprite(2)).getMidY(), 400, 1);
  // The rectangle is given as x, y, width and height, so it runs from y 130 up to 130 + 1006 =
  // 1136. The button was looked up before the drag, so this relies on the list keeping its nodes
  // while it turns.
  EXPECT_TRUE(within(onScreen(sweep), {0, 130, 640, 1006})) << "between the bottom menu and the top bar";
}

TEST_F(DungeonScreenshots, AFloorShowsTheFigureAtTheCentreAndObjectsOnCorridorTiles) {
  DiXiaChengScene* s = floorWith(kChest, 0);
  ASSERT_NE(s, nullptr);
  // Time has to pass before the picture is taken, or the title would still be on its way and the
  // position check below would fail.
  host->stepSeconds(2.5f);  // the title has moved to its corner
  shot("dungeon-floor");
  // The figure's position is in the map's coordinates and must be converted before it can be
  // compared with the middle of the 640 by 1136 screen.
  const eng::Vec2 figure = s->mapNode()->convertToWorldSpace(s->figure()->getPosition());
  EXPECT_NEAR(figure.x, 320, 1);
  EXPECT_NEAR(figure.y, 568, 1);
  const eng::Rect tile = onScreen(s->baseTile(s->figureTile()));
  EXPECT_TRUE(tile.containsPoint(figure)) << "the figure stands on its tile";
  // Each object must stand on walkable ground, but only some need to be in view, as the floor may
  // reach beyond the screen.
  int shown = 0;
  for (const PlacedObject& o : s->floorMap().objects) {
    const eng::Rect t = onScreen(s->baseTile(o.tile));
    EXPECT_EQ(s->floor().ground.at(tileKey(o.tile)), Ground::Walkable) << "on a corridor tile";
    shown += within(t, screenRect());
  }
  EXPECT_GT(shown, 0) << "some objects lie in view";
  eng::Node* title = host->find("floortitle");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->getPositionX(), 100, 1);
  EXPECT_NEAR(title->getPositionY(), 1136 - 110, 1);
}

TEST_F(DungeonScreenshots, TheMerchantsShopShowsItsGoodPriceAndButtonsInsideThePanel) {
  DiXiaChengScene* s = floorWith(kMerchant, 0);
  ASSERT_NE(s, nullptr);
  for (const auto& [key, k] : s->floor().objects)
    if (k == kMerchant) dungeontest::touchTile(*host, s, tileOfKey(key));
  // The touch only starts the walk. The shop opens once the figure has got to the merchant, so its
  // title is waited for.
  ASSERT_TRUE(waitFor("shoptitle", 20));
  host->stepSeconds(0.3f);
  shot("dungeon-merchant");
  const eng::Rect panel = onScreen(host->find("shoppanel"));
  for (const char* name : {"shoptitle", "shopprice", "shopgood"})
    EXPECT_TRUE(within(onScreen(host->find(name)), panel)) << name << " inside the panel";
  // The button sits on the panel's corner and may stick out over the edge, so only its middle has
  // to be inside.
  const eng::Rect close = onScreen(host->find("shopclosebutton"));
  EXPECT_TRUE(panel.containsPoint({close.getMidX(), close.getMidY()})) << "the close button on the panel's corner";
  // The good is drawn by chance and the buy button's name depends on it, so either name will do.
  eng::Node* buy = host->find("shopyeszhuangbeibutton");
  if (!buy) buy = host->find("shopyesmijibutton");
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(within(onScreen(buy), panel));
  for (eng::Node* line : host->findAll("shopdescription")) EXPECT_TRUE(within(onScreen(line), panel));
  EXPECT_EQ(textOf("shoptitle"), "神秘商店");
}

TEST_F(DungeonScreenshots, ALootBurstLeavesItsLabelsStackedAboveTheFigure) {
  DiXiaChengScene* s = floorWith(kEnemy, 0);
  ASSERT_NE(s, nullptr);
  host->stepSeconds(2.5f);
  const eng::Vec2 f = s->figure()->getPosition();
  auto entry = [](int type, int id, int count) { return BonusEntry{{"type", type}, {"id", id}, {"count", count}}; };
  // The burst starts 60 left of the figure and 120 above it, in map coordinates. The three entries
  // cover a shortened amount, a plain amount and a name.
  s->showLoot({entry(kLootPlayerExp, 0, 35000), entry(kLootYuanbao, 0, 10), entry(kLootArtifact, 1, 1)}, {f.x - 60, f.y + 120});
  // The first shot comes 0.7 s into the burst, while the second waits until 2.9 s so that the
  // labels have had time to rise.
  host->stepSeconds(0.7f);
  shot("dungeon-loot-burst");
  host->stepSeconds(2.2f);
  shot("dungeon-loot-labels");
  std::vector<std::string> texts;
  for (eng::Node* n : host->findAll("lootlabel")) {
    auto* l = static_cast<eng::Label*>(n);
    texts.push_back(l->getString());
    EXPECT_TRUE(within(onScreen(l), screenRect())) << l->getString();
    // A label may hang directly on the map or inside another node. In the second case its own
    // position is relative to that node, so the parent's position is used; both then convert
    // through the map.
    EXPECT_GT(s->mapNode()->convertToWorldSpace(n->getParent() == s->mapNode() ? n->getPosition() : n->getParent()->getPosition()).y,
              s->mapNode()->convertToWorldSpace(f).y)
        << "above the figure";
  }
  // Sorting removes any dependence on the order in which the labels are found. The amounts begin
  // with a plus sign and are expected ahead of the artifact's name. 35000 reads as 3.5万 because
  // one 万 is 10000.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"+10", "+3.5万", g_shenqicsvhelper->getDataByIDandTitle(1, "Name")}));
}

// Before they are walked into, the floor's objects tell apart by their look:
// each kind's own picture (the base its figure stands on, the chest, the
// bag) is drawn in a colour of its own.
TEST_F(DungeonScreenshots, EachKindOfFloorObjectLooksApartBeforeItIsMet) {
  const int kinds[] = {kEnemy, kBoss, kMerchant, kChest, kMoneyBag};
  // Matches kinds entry by entry, so both lists must keep the same order and length.
  const char* names[] = {"enemy", "boss", "shangren", "baoxiang", "qiandai"};
  DiXiaChengScene* s = nullptr;
  // A floor may come without a merchant or another kind, so seeds are tried until a single floor
  // holds all five. The loop stops at the first such floor, which leaves it running.
  for (unsigned seed = 1; seed < 300 && !s; ++seed) {
    eng::Random::seedAll(seed);
    open([] { go::diXiaChengScene(1); });
    host->stepSeconds(0.5f);
    DiXiaChengScene* f = screen<DiXiaChengScene>();
    bool all = true;
    for (int k : kinds)
      all = all && std::any_of(f->floor().objects.begin(), f->floor().objects.end(),
                               [k](const auto& o) { return o.second == k; });
    if (all) s = f;
  }
  ASSERT_NE(s, nullptr) << "a floor with every kind";
  host->stepSeconds(2.5f);
  // What stands on a tile of the row below would reach up over this one.
  auto clearBelow = [&](Tile t) {
    // Looks at the three tiles one row down, where a standing figure could cover the sampled spot.
    // Chests and bags there do not count, but the player's own figure does.
    for (int dc = -1; dc <= 1; ++dc) {
      const Tile b{t.row - 1, t.col + dc};
      const int k = s->floor().objectAt(b);
      if (k == kEnemy || k == kBoss || k == kMerchant || b == s->figureTile()) return false;
    }
    return true;
  };
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  ASSERT_TRUE(canvas.ok());
  std::vector<eng::Color4B> looks;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(names[i]);
    eng::Node* object = nullptr;
    for (eng::Node* n : host->findAll(names[i])) {
      const eng::Vec2 p = n->getPosition();
      // Enemies, the boss and the merchant are placed 30 points below their tile's centre, so this
      // is added back first. On tile 5-12, centred at (1000, 440), a base at y 410 gives 440
      // again. A chest or a bag needs no shift.
      const Tile t = tileAt({p.x, kinds[i] == kChest || kinds[i] == kMoneyBag ? p.y : p.y + 30});
      // The first node found is kept as a fallback, and one with a clear row below replaces it and
      // ends the search.
      if (!object || clearBelow(t)) object = n;
      if (clearBelow(t)) break;
    }
    ASSERT_NE(object, nullptr);
    // The map moved so the object stands in the middle of the screen.
    const eng::Vec2 at = object->getParent()->convertToWorldSpace(object->getPosition());
    // Shifts the map by the object's distance from (320, 600): an object at (500, 400) moves the
    // map 180 left and 200 up.
    s->mapNode()->setPosition(s->mapNode()->getPosition() + eng::Vec2{320, 600} - at);
    snapshot(std::string("dungeon-object-") + names[i]);
    // Drawn after the map has moved, so the pixel read below and the object's box belong to the
    // same view.
    canvas.draw();
    const eng::Rect box = screenBox(object);
    // A base's middle lies under its figure's feet; a chest's or a bag's
    // foot is plain, below its mark and its caption.
    const bool icon = kinds[i] == kChest || kinds[i] == kMoneyBag;
    looks.push_back(canvas.pixelAt(box.getMidX(), icon ? box.getMinY() + box.size.height * 0.1f : box.getMidY()));
  }
  // Adds up the differences of the three colour channels. (200, 100, 50) and (180, 140, 50) are 20
  // + 40 + 0 = 60 apart, which is just too little, since the distance must exceed 60.
  auto apart = [](eng::Color4B a, eng::Color4B b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  // Starting j after i compares each pair once and no look with itself: five looks make ten pairs.
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j)
      EXPECT_GT(apart(looks[i], looks[j]), 60) << names[i] << " and " << names[j] << " look alike";
}

}  // namespace

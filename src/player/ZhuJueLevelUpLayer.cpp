/*
 * Announces a rise of the protagonist's level with the old and new figures and up to three newly
 * opened features. The level span travels through two globals, which createZhuJueLevelUpLayer()
 * sets and which prepare() and build() read. prepare() starts the guide, the sound and a
 * one-second timer; build() asks the progression rules for codes and values and chooses one of two
 * layouts by whether there are any codes. shadeTapped() closes the pop-up once the timer has run.
 */
#include "src/player/ZhuJueLevelUpLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/player/ProgressionRules.h"
#include "src/ui/Layout.h"

using namespace ui;

// Shared by every instance: a plain create() takes whatever span was set last, and setting a new
// span while a pop-up is open changes what it would draw if built again.
int currentfromlevel = 1;
int currenttolevel = 1;

// A span of 1 to 1 announces no features and gives equal values before and after.
void resetZhuJueLevelUpArguments() {
  currentfromlevel = 1;
  currenttolevel = 1;
}

namespace {

struct Feature {
  int code;
  const char* icon;
  const char* title;
  const char* text;
};

// The codes must match those getLevelUpFeatureCodes() returns: the level itself, except for level
// 5, which has the two entries 501 and 502. A code without an entry here gets no row.
const Feature kFeatures[] = {
    {2, "pluzhenweiicon.png", "第3阵位", "快去【侠客】上阵新的武将吧！"},
    {4, "plushengjiicon.png", "侠客升级", "快去【侠客】提升侠客等级增强战力！"},
    {501, "plushengpinicon.png", "侠客升品", "快去【侠客】提升侠客品阶增强战力！"},
    {502, "plujiasu2icon.png", "2倍速度", "战斗2倍速度解锁啦！"},
    {6, "pluzhuangbeiicon.png", "装备强化", "快去【侠客】强化装备增强战力！"},
    {8, "plushengjiicon.png", "技能升级", "快去【侠客】提升侠客技能等级！"},
    {12, "plujiasu3icon.png", "3倍速度", "战斗3倍速度解锁啦！"},
    {13, "pluzhenweiicon.png", "第4阵位", "快去【侠客】上阵新的武将吧！"},
    {15, "plujingyingicon.png", "精英关卡", "快去【精英副本】刷取侠客碎片！"},
    {18, "pluqijuicon.png", "江湖地下城", "快去【历练】挑战获得大量资源！"},
    {20, "pluzhenweiicon.png", "第5阵位", "快去【侠客】上阵新的武将吧！"},
    {25, "plushenshouicon.png", "四神兽", "快去【日常副本】挑战四神兽获得稀有资源！"},
    {30, "pluqijuicon.png", "珍珑棋局", "快去【历练】挑战棋局获得大量资源！"},
    {35, "pluzhenweiicon.png", "第6阵位", "快去【侠客】上阵新的武将吧！"},
    {40, "pluqijuicon.png", "守卫襄阳", "快去【历练】挑战获得大量资源！"},
};

// The result points into the constant table, so it stays valid and must not be freed; an unknown
// code gives null, which the caller has to test.
const Feature* featureOf(int code) {
  for (const Feature& f : kFeatures)
    if (f.code == code) return &f;
  return nullptr;
}

// The shine and the title share one point on the background, and the title's greater depth keeps
// it in front. The hint hangs from the root, so its place depends on the screen and not on the
// background picture.
const Element kFrame[] = {
    // key      parent  look                                   at                          anchor   depth button
    {"back", "root", pic("playerlevelupback.png"), {kHalf, kHalf}, kCentre, 2},
    {"shine", "back", pic("playerlevelupshine.png"), {kHalf, fromEnd(90)}, kCentre, 2},
    {"title", "back", pic("playerleveluptext.png"), {kHalf, fromEnd(90)}, kCentre, 3},
    {"hint", "root", text(24, {255, 255, 0}, "点击屏幕任意位置关闭"), {kHalf, fromEnd(1080)}, kCentre, 2,
     "levelupclosehint"},
};

}  // namespace

ZhuJueLevelUpLayer* ZhuJueLevelUpLayer::createZhuJueLevelUpLayer(int fromLevel, int toLevel) {
  // The span is stored before create(), because prepare() and build() take it from the globals and
  // have no parameters for it.
  currentfromlevel = fromLevel;
  currenttolevel = toLevel;
  return create();
}

ZhuJueLevelUpLayer* ZhuJueLevelUpLayer::create() { return eng::createAutoreleased<ZhuJueLevelUpLayer>(); }

bool ZhuJueLevelUpLayer::prepare() {
  // Before anything is drawn, so the next bottom menu built shows the guide.
  GameDataHelper::startLevelTriggeredGuide(currenttolevel);
  if (soundOn()) SoundHelper::playMenPaiLevelUpSound();
  runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { _closable = true; })));
  return true;
}

void ZhuJueLevelUpLayer::build() {
  // The shade is looked up by name and may be absent, in which case its opacity is left alone; 220
  // of 255 is nearly opaque.
  if (auto* shade = getChildByName("popupshade")) shade->setOpacity(220);
  const std::vector<int> codes = GameDataHelper::getLevelUpFeatureCodes(currentfromlevel, currenttolevel, playerId());
  const GameDataHelper::LevelUpValues values =
      GameDataHelper::getLevelUpValues(currentfromlevel, currenttolevel, playerId());
  Laid n = lay(root(), kFrame, visibleSize());
  eng::Sprite* back = n.sprite("back");
  // The background is swapped before its size is read below, since the value rows and feature rows
  // are placed from that size.
  if (codes.empty()) back->setSpriteFrame("playerlevelupback2.png");
  n["shine"]->runAction(eng::RepeatForever::create(eng::RotateBy::create(10.f, 360)));
  // The title starts invisible, overshoots to 1.2 and settles at full size within 0.2 seconds.
  n["title"]->setScale(0);
  n["title"]->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.f)));

  const eng::Size bs = back->getContentSize();
  const struct { const char* name; int before, after; } rows[] = {
      {"等级：", currentfromlevel, currenttolevel},
      {"体力：", values.staminaBefore, values.staminaAfter},
      {"技能点：", values.pointsBefore, values.pointsAfter},
  };
  for (int i = 0; i < 3; ++i) {
    // Without features the three rows spread out at 220, 300 and 380 below the top; with features
    // they close up to 190, 240 and 290, which leaves the space from 385 down for the feature
    // rows.
    const float y = codes.empty() ? bs.height - 220 - 80.f * i : bs.height - 190 - 50.f * i;
    eng::Sprite* item = eng::Sprite::createWithSpriteFrameName("playerlevelupitemback.png");
    item->setPosition(bs.width / 2, y);
    back->addChild(item, 3);
    // Captures y and back by reference, which is sound because it is called only within the same
    // pass of the loop.
    auto addText = [&](const std::string& t, float size, eng::Color3B colour, float x, const std::string& name) {
      eng::Label* l = label(t, size, colour);
      l->enableOutline({0, 0, 0, 255}, 3);
      l->setAnchorPoint(kLeftMiddle);
      l->setPosition(x, y);
      l->setName(name);
      back->addChild(l, 4);
    };
    addText(rows[i].name, 30, {255, 255, 0}, 150, core::textf("levelupname%i", i));
    addText(core::textf("%i", rows[i].before), 26, {255, 255, 255}, 280, core::textf("levelupold%i", i));
    eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("guanqiajiantou.png");
    arrow->setRotation(90);
    arrow->setPosition(360, y);
    back->addChild(arrow, 4);
    addText(core::textf("%i", rows[i].after), 26, {0, 255, 0}, 420, core::textf("levelupnew%i", i));
  }

  // Three rows at most, at 385, 485 and 585 below the top. A rise from 4 to 8 yields 501, 502, 6
  // and 8, and the last is not shown.
  for (size_t j = 0; j < codes.size() && j < 3; ++j) {
    const Feature* f = featureOf(codes[j]);
    // The position comes from j, so a skipped code leaves its place empty and the later rows do
    // not move up.
    if (!f) continue;
    eng::Sprite* row = eng::Sprite::createWithSpriteFrameName("playerlevelupkaiqiback.png");
    row->setName(core::textf("levelupfeature%zu", j));
    row->setTag(f->code);
    row->setPosition(bs.width / 2, bs.height - 385 - 100.f * static_cast<float>(j));
    back->addChild(row, 2);
    const eng::Size rs = row->getContentSize();
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(f->icon);
    icon->setPosition(60, rs.height / 2);
    row->addChild(icon, 2);
    eng::Label* title = label(f->title, 26, {255, 255, 0});
    title->enableOutline({0, 0, 0, 255}, 2);
    title->setAnchorPoint(kLeftMiddle);
    title->setPosition(120, rs.height - 20);
    row->addChild(title, 2);
    eng::Label* t = label(f->text, 20);
    t->enableOutline({0, 0, 0, 255}, 2);
    // Longer texts wrap at 260 points; with the top left anchor the extra lines grow downwards,
    // away from the title.
    t->setMaxLineWidth(260);
    t->setAnchorPoint(kTopLeft);
    t->setPosition(120, rs.height - 35);
    row->addChild(t, 2);
    eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("kaiqiicon.png");
    badge->setPosition(rs.width - 60, rs.height / 2);
    row->addChild(badge, 3);
  }
}

// Depends on the delayed action started in prepare(), the one place here that sets _closable;
// without it no tap would close the pop-up.
void ZhuJueLevelUpLayer::shadeTapped() {
  // Swallowed for the first second; the first accepted tap closes it, and a
  // second one during the fade posts nothing more.
  if (_closable) close(Notify::kPlayerLevelUpLayerClose);
}

/*
 * Draws a battle's running totals and its short-lived effects as nodes under the battle node. The
 * layout step builds the top row once and keeps pointers to its four labels, which the later
 * update calls write into. The wave banner and the kill spoils are static and use none of those
 * pointers, so they work without the row. Each effect node carries a timed action sequence that
 * ends by removing it, so no caller has to clean up.
 */
#include "src/battle/BattleLootDisplay.h"

#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battle/BattleObserver.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

using namespace eng;

namespace battle {

// Must run before the update calls can show anything, since it fills the label pointers. Until the
// first update the row reads wave 1 and zero for each counter.
void BattleLootDisplay::lay(Node* battle, const Size& visible) {
  const std::string wave1 = core::textf("波次 %i", 1);
  // One row along the top band: the wave, then each icon with its counter.
  const ui::Element rows[] = {
      {"wavelabel", "root", ui::text(24, {255, 255, 255}, wave1.c_str()), {ui::px(170), ui::fromEnd(20)},
       ui::kLeftMiddle, 501},
      {"silvericon", "root", ui::pic("yinbi.png"), {ui::px(300), ui::fromEnd(20)}, ui::kCentre, 501},
      {"silverlabel", "root", ui::text(18, {255, 255, 255}, "0"), {ui::px(330), ui::fromEnd(20)}, ui::kLeftMiddle, 502},
      {"yuanbaoicon", "root", ui::pic("yuanbao.png"), {ui::px(420), ui::fromEnd(20)}, ui::kCentre, 501},
      {"yuanbaolabel", "root", ui::text(18, {255, 255, 255}, "0"), {ui::px(450), ui::fromEnd(20)}, ui::kLeftMiddle, 502},
      {"expicon", "root", ui::pic("exp.png"), {ui::px(540), ui::fromEnd(20)}, ui::kCentre, 501},
      {"explabel", "root", ui::text(18, {255, 255, 255}, "0"), {ui::px(570), ui::fromEnd(20)}, ui::kLeftMiddle, 502},
  };
  const ui::Laid laid = ui::lay(battle, rows, visible);
  // These lookups use the names given in the rows above, so renaming a row means changing its
  // lookup too.
  _wave = laid.label("wavelabel");
  _silver = laid.label("silverlabel");
  _yuanbao = laid.label("yuanbaolabel");
  _exp = laid.label("explabel");
}

void BattleLootDisplay::showWave(int wave) const {
  // The pointer is null until the row has been laid, and an earlier call then does nothing.
  if (_wave) _wave->setString(core::textf("波次 %i", wave));
}

// All three parameters are ints, with yuanbao first although silver stands first in the row, so
// swapped arguments would compile unnoticed.
void BattleLootDisplay::showTotals(int yuanbao, int silver, int exp) const {
  if (_silver) _silver->setString(GameDataHelper::getWanFormatedNumberString(silver));
  if (_yuanbao) _yuanbao->setString(core::textf("%i", yuanbao));
  if (_exp) _exp->setString(GameDataHelper::getWanFormatedNumberString(exp));
}

void BattleLootDisplay::waveBanner(Node* battle, const Size& visible, int wave) {
  Label* banner = ui::label(core::textf("第%i波", wave), 60, {255, 255, 0});
  banner->enableOutline(Color4B::BLACK, 6);
  banner->setPosition(visible.width / 2, 2 * visible.height / 3);
  battle->addChild(banner, 500);
  banner->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.f), DelayTime::create(1.f),
                                     FadeOut::create(0.2f), RemoveSelf::create()));
}

void BattleLootDisplay::showKill(Node* battle, const Size& visible, const KillSpoils& k, const Vec2& at) {
  // Each row splits the silver for 3, 4 or 5 piles, and its used shares add up to 1. A pile count
  // above zero must therefore lie between 3 and 5.
  static const float kShares[3][5] = {{0.2f, 0.3f, 0.5f}, {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f}};
  struct Icon {
    const char* picture;
    std::string caption;
    Color4B colour;
  };
  std::vector<Icon> icons;
  for (int j = 0; j < k.piles; ++j) {
    // The cast drops fractions, so captions can add up to less than the silver: 101 in three piles
    // shows 20, 30 and 50.
    const auto pile = static_cast<int64_t>(k.silver * kShares[k.piles - 3][j]);
    icons.push_back({"yinbi.png", "x" + GameDataHelper::getWanFormatedNumberString(pile), {0, 255, 0, 255}});
  }
  icons.push_back({"exp.png", core::textf("x%i", k.exp), {0, 187, 248, 255}});
  if (k.yuanbao > 0) icons.push_back({"yuanbao.png", core::textf("x%i", k.yuanbao), {255, 255, 0, 255}});
  for (size_t i = 0; i < icons.size(); ++i) {
    Sprite* icon = Sprite::createWithSpriteFrameName(icons[i].picture);
    icon->setPosition(at);
    // Starts at nothing so that the scaling below makes the icon grow as it leaps.
    icon->setScale(0);
    battle->addChild(icon, 5900);
    eng::logAt(eng::LogLevel::Debug, "zhan li pin");
    Label* cap = Label::createWithTTF(icons[i].caption, ui::kFont, 22);
    cap->setTextColor(icons[i].colour);
    cap->enableOutline(Color4B::BLACK, 2);
    cap->setAnchorPoint({0.f, 0.5f});
    cap->setPosition(40, 15);
    // As a child of the icon, the caption moves, scales and disappears with it.
    icon->addChild(cap);
    // Each icon takes two jitter values, and a missing one counts as 3, which shifts nothing.
    const int a = i * 2 < k.jitter.size() ? k.jitter[i * 2] : 3;
    const int b = i * 2 + 1 < k.jitter.size() ? k.jitter[i * 2 + 1] : 3;
    // Icons land in rows of three, 120 apart, with each further row 60 lower. Without jitter, icon
    // 4 is in column 1 of row 1 and lands at at.x, at.y + 60.
    const Vec2 to(at.x - 120 + 120 * static_cast<float>(i % 3) + 20 * (a - 3),
                  at.y + 120 - 60 * static_cast<float>(i / 3) + 20 * (b - 3));
    icon->runAction(Sequence::create(Spawn::create(JumpTo::create(0.5f, to, 200, 1), ScaleTo::create(0.2f, 1.2f)),
                                     DelayTime::create(0.5f), ScaleTo::create(0.2f, 0.f), RemoveSelf::create()));
  }
  // Kinds below 2 have no centre display; 2 and 3 are the potions, and anything higher is shown as
  // the revive token.
  if (k.bonusKind < 2) return;
  const char* picture = k.bonusKind == 2 ? "hpping.png" : k.bonusKind == 3 ? "shiqiping.png" : "fuhuolingpai.png";
  const char* text = k.bonusKind == 2   ? "获得生命药瓶，恢复全队生命"
                     : k.bonusKind == 3 ? "获得士气药瓶，全队士气+100"
                                        : "获得复活令牌，复活次数+1";
  const int tag = k.bonusKind == 2 ? 6 : k.bonusKind == 3 ? 3 : 5;
  Sprite* icon = Sprite::createWithSpriteFrameName(picture);
  icon->setPosition(at);
  icon->setScale(0);
  battle->addChild(icon, 5900);
  Label* cap = Label::createWithTTF(text, ui::kFont, 30);
  cap->setTextColor(GameDataHelper::getColorByColorTag(tag));
  cap->enableOutline(Color4B::BLACK, 2);
  cap->setPosition(icon->getContentSize().width / 2, -30);
  icon->addChild(cap);
  Sprite* glow = Sprite::createWithSpriteFrameName("shengliguangquan.png");
  glow->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
  glow->setScale(0.6f);
  glow->runAction(RepeatForever::create(RotateBy::create(10.f, 360)));
  // The negative order puts the glow behind the icon's picture; its endless spin ends when the
  // icon is removed.
  icon->addChild(glow, -1);
  // The steps run one after another, about 2.1 s in all, so the icon reaches full size before it
  // moves to the centre.
  icon->runAction(Sequence::create(ScaleTo::create(0.1f, 1.f), MoveTo::create(0.2f, {visible.width / 2, visible.height / 2}),
                                   ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.f), DelayTime::create(1.5f),
                                   ScaleTo::create(0.1f, 0.f), RemoveSelf::create()));
}

}  // namespace battle

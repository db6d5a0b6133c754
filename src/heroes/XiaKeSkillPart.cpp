// The skills tab: the seven star skills, scrolled, each raised with silver.
#include "src/heroes/XiaKeSkillPart.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/TextColours.h"
#include "src/ui/ScrollArea.h"

using namespace ui;
using core::textf;

namespace {

using colour::kGreen;
using colour::kWhite;
using colour::kYellow;

// clang-format off
// One skill's board (the first; the others under it): the icon in its frame
// on the left, the name and level along the top, the description hanging
// from under the name, the hint along the bottom, the raise button on the
// right with its cost under it.
const Element kSkillRow[] = {
  // key          parent   look                     at                          anchor       depth button
  {"board",       "root",  pic("skilldikuang.png"), {kHalf, fromEnd(340)},      kCentre,     20,   "skillrow"},
  {"icon",        "board", kGroup,                  {px(70),  kHalf},           kCentre,     2},
  {"iconframe",   "board", pic("skilliconboard.png"), {px(70), kHalf},          kCentre,     3},
  {"name",        "board", text(30, kYellow),       {px(140), fromEnd(30)},     kLeftMiddle, 2,    "skillname"},
  {"level",       "board", text(30, kWhite),        {px(350), fromEnd(30)},     kLeftMiddle, 2,    "skilllevel"},
  {"description", "board", text(18, kWhite),        {px(140), fromEnd(52)},     kTopLeft,    2,    "skilldes"},
  {"hint",        "board", text(20, kGreen),        {px(140), px(16)},          kLeftMiddle, 2,    "skillhint"},
  {"up",          "board", kGroup,                  {fromEnd(60), kHalf},       kCentre,     2},
  {"cost",        "up",    text(26),                {kHalf, px(-15)},           kCentre,     2,    "skillcost"},
};
// clang-format on
// Each further board lower and one deeper behind; the silver this far left of the cost.
constexpr eng::Vec2 kRowStep{0, -170};
constexpr float kSilverBefore = 30;
constexpr float kDescriptionWidth = 330;

}  // namespace

XiaKeSkillPart::XiaKeSkillPart(XiaKeDetailScene& owner) : XiaKePart(owner) {
  _costs.openAndResolveFile("SkillLevelUpCost.csv");
}

void XiaKeSkillPart::build(eng::Node* into) {
  into->removeAllChildren();
  _owner.freshDots();
  const eng::Size v = _owner.visibleSize();
  const std::vector<GameDataHelper::StarSkillRow> rows = GameDataHelper::getStarSkillRows(_owner._hero, _owner.playerId(), _costs);
  for (const GameDataHelper::StarSkillRow& r : rows) {
    const int i = r.slot - 1;
    // Earlier rows lie in front, so the first of several alike is the one
    // a touch finds first.
    const Element& boardRow = heroes::row(kSkillRow, "board");
    eng::Sprite* board = _owner.addSprite(into, boardRow.look.name, boardRow);
    board->setLocalZOrder(boardRow.depth - i);
    board->setPosition(heroes::point(boardRow.at, v, kRowStep, i));
    if (_owner._jumpIn) {
      // Slides in from a screen's width to the left.
      const eng::Vec2 at = board->getPosition();
      board->setPositionX(at.x - v.width);
      board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * i), eng::MoveTo::create(0.2f, at)));
    }
    _owner.addSprite(board, r.icon, heroes::row(kSkillRow, "icon"));
    _owner.addSprite(board, "skilliconboard.png", heroes::row(kSkillRow, "iconframe"));
    auto text = [&](const char* key, const std::string& t) {
      return heroes::placeLabel(board, heroes::row(kSkillRow, key), t, v);
    };
    text("name", r.name);
    eng::Label* level = text("level", textf("Lv %i", r.level));
    // The description hangs from under the name, so a long one grows down
    // toward the hint instead of over the name; the hint tells how to get a
    // skill and shows only on one not got yet.
    text("description", r.description)->setWidth(kDescriptionWidth);
    if (!r.unlocked) text("hint", textf("侠客升星级到%i星可获得", r.slot));
    const char* name = !r.unlocked ? "skilllevelupbuttondisable" : r.atMax ? "skilllevelupbuttonmax" : "skilllevelupbutton";
    eng::Sprite* up = heroes::place(
        board, goldButton(name, r.unlocked ? "升级" : "", 26, r.unlocked ? "tongyongbutton1.png" : "weihuode.png"),
        heroes::row(kSkillRow, "up"), v);
    up->setTag(r.slot);
    const bool showCost = r.unlocked && !r.atMax;
    eng::Label* cost = heroes::placeLabel(
        up, heroes::row(kSkillRow, "cost"),
        showCost ? GameDataHelper::getWanFormatedNumberString(r.costToHeroLevel) : "", v);
    eng::Sprite* silver = eng::Sprite::createWithSpriteFrameName("yinbi.png");
    silver->setPosition(cost->getPositionX() - cost->getContentSize().width / 2 - kSilverBefore, cost->getPositionY());
    if (!showCost) silver->setScale(0);
    up->addChild(silver, 2);
    if (_owner.heroDots().skill(currentcardid, r.slot)) _owner.dot(up);
    if (r.unlocked && r.atMax) level->setString(textf("Lv %i(Max)", r.maxLevel));
    const int slot = r.slot;
    if (!r.unlocked) {
      _owner.button(up, [] { ui::Screen::alert("侠客星级不足，尚未获得此技能"); });
    } else if (r.atMax) {
      _owner.button(up, [] { ui::Screen::alert("已经是最高等级"); });
    } else {
      _owner.button(up, [this, slot] {
        if (!GameDataHelper::getStatusAccordingToPlayerLevel(GameDataHelper::kSkillsOpen, _owner.playerId()))
          return ui::Screen::alert("主角8级开放侠客技能升级功能");
        raise(slot);
      });
    }
  }
  _owner._skillList->setLimit(460);
}

void XiaKeSkillPart::raise(int slot) {
  switch (GameDataHelper::raiseStarSkill(currentcardid, slot, _owner.playerId(), _costs)) {
    case GameDataHelper::SkillStep::Raised:
      if (_owner.soundOn()) SoundHelper::playXiaKeLevelUpSound();
      _owner.updateTabContent();
      if (GameDataHelper::isPassiveSkill(slot)) {
        _owner._attributesChanged = true;
        _owner.updateCardShuXingChanges();
      }
      break;
    case GameDataHelper::SkillStep::AtHeroLevel: ui::Screen::alert("技能等级不能超过侠客等级"); break;
    case GameDataHelper::SkillStep::NotEnoughSilver: _owner.silverShort(); break;
    case GameDataHelper::SkillStep::NotSaved: ui::Screen::alertNotSaved("升级未能保存，请再试一次"); break;
  }
}

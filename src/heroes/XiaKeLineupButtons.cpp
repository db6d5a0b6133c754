// The line-up buttons of the hero screen's first three tabs.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/HeroListRules.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/core/SoundHelper.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/GradeGems.h"
#include "src/ui/Layout.h"

using namespace ui;

namespace {

// clang-format off
// On the power plate's right end, the leave button above it.
const Element kLineup[] = {
  // key        parent  look                        at                         anchor   depth button
  {"replace",   "root", pic("genghuanbtn1.png"),    {px(470), fromEnd(600)},   kCentre, 5,    "genghuanbutton"},
  {"leave",     "root", pic("xiazhenbutton.png"),   {px(470), fromEnd(520)},   kCentre, 5,    "xiazhenbutton"},
  {"fallen",    "root", pic("yizhenwang.png"),      {px(470), fromEnd(600)},   kCentre, 5,    "xiakefallen"},
  {"join",      "root", pic("shangzhenbtn1.png"),   {px(470), fromEnd(600)},   kCentre, 5,    "shangzhenbutton"},
};
// clang-format on

}  // namespace

// A hero already in the line-up gets the replace and leave pair; otherwise a free position is
// needed before the fallen plate or the join button is placed. The branches exclude one another,
// so at most one of replace, fallen and join takes the spot they share in kLineup.
void XiaKeDetailScene::buildLineupButtons() {
  // The number indexes _hero.lineup and goes to the rules, so a value outside 1 to 4 falls back to
  // line-up 1: 0 and 5 both give 1.
  const int zhenrong = g_currentzhenrong >= 1 && g_currentzhenrong <= 4 ? g_currentzhenrong : 1;
  auto place = [this](const char* key) {
    const Element& row = heroes::row(kLineup, key);
    return addSprite(_content, row.look.name, row);
  };
  if (_hero.lineup[zhenrong] > 0) {
    button(place("replace"), [] { go::allXiaKeScene(GameDataHelper::kReplaceInLineup, currentcardid); });
    button(place("leave"), [this, zhenrong] {
      // A failed save returns before the screen is reopened, so the buttons stay as they were
      // drawn.
      if (!GameDataHelper::leaveLineup(currentcardid, zhenrong, playerId())) return alertNotSaved("下阵未能保存，请再试一次");
      go::xiaKeDetailScene(currentcardid);
    });
    return;
  }
  if (GameDataHelper::getCanShangZhenZhenWei(zhenrong, playerId()) <= 0) return;
  // The fallen plate is placed without a handler, so a hero with qijudead 1 cannot be put into
  // line-up 4 from here.
  if (zhenrong == 4 && _hero.qijudead == 1) {
    place("fallen");
    return;
  }
  button(place("join"), [this, zhenrong] {
    switch (GameDataHelper::joinLineup(currentcardid, zhenrong, playerId())) {
      case GameDataHelper::Join::Joined: go::xiaKeDetailScene(currentcardid); break;
      case GameDataHelper::Join::NoRoom: alert("已达到当前等级阵容最大侠客数量"); break;
      case GameDataHelper::Join::NotSaved: alertNotSaved("上阵未能保存，请再试一次"); break;
    }
  });
}

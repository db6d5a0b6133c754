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

void XiaKeDetailScene::buildLineupButtons(float plateY) {
  const int zhenrong = g_currentzhenrong >= 1 && g_currentzhenrong <= 4 ? g_currentzhenrong : 1;
  if (_hero.lineup[zhenrong] > 0) {
    button(addSprite(_content, "genghuanbtn1.png", 470, plateY, 5, "genghuanbutton"),
           [] { go::allXiaKeScene(GameDataHelper::kReplaceInLineup, currentcardid); });
    button(addSprite(_content, "xiazhenbutton.png", 470, plateY + 80, 5, "xiazhenbutton"), [this, zhenrong] {
      if (GameDataHelper::leaveLineup(currentcardid, zhenrong, playerId())) go::xiaKeDetailScene(currentcardid);
    });
    return;
  }
  if (GameDataHelper::getCanShangZhenZhenWei(zhenrong, playerId()) <= 0) return;
  if (zhenrong == 4 && _hero.qijudead == 1) {
    addSprite(_content, "yizhenwang.png", 470, plateY, 5, "xiakefallen");
    return;
  }
  button(addSprite(_content, "shangzhenbtn1.png", 470, plateY, 5, "shangzhenbutton"), [this, zhenrong] {
    switch (GameDataHelper::joinLineup(currentcardid, zhenrong, playerId())) {
      case GameDataHelper::Join::Joined: go::xiaKeDetailScene(currentcardid); break;
      case GameDataHelper::Join::NoRoom: alert("已达到当前等级阵容最大侠客数量"); break;
      case GameDataHelper::Join::NotSaved: break;
    }
  });
}

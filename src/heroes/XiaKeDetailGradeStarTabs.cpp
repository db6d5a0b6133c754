// The grade and star tabs, and the line-up buttons of the first three tabs.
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
using core::textf;

namespace {

// Matched by index with step.materials in buildGradeTab, so both must keep the same order.
const char* const kMaterialIcons[4] = {"shenjiedan.png", "shengjiebaoshi1.png", "shengjiebaoshi2.png",
                                       "shengjiebaoshi3.png"};

// The silver line under a button: the icon left of the centred figure.
void costLine(eng::Node* parent, const std::string& text, float x, float y, bool icon) {
  eng::Label* cost = ui::label(text, 26);
  cost->setName("xiakecost");
  cost->setPosition(x, y);
  parent->addChild(cost, 2);
  eng::Sprite* silver = eng::Sprite::createWithSpriteFrameName("yinbi.png");
  // The icon hangs on the measured width of the figure, so the label must have its text first: a
  // figure 100 wide centred at 360 puts the icon at 360 - 50 - 30 = 280.
  silver->setPosition(x - cost->getContentSize().width / 2 - 30, y);
  // Without an icon the sprite is still added, shrunk to nothing, so the parent gets the same two
  // children either way.
  if (!icon) silver->setScale(0);
  parent->addChild(silver, 2);
}

}  // namespace

// Draws the four material boards, the silver cost and the raise button from one GradeStep. The
// step is worked out from _hero, so updateTabContent must have reloaded _hero before this runs.
void XiaKeDetailScene::buildGradeTab() {
  const eng::Size v = visibleSize();
  const GameDataHelper::GradeStep step = GameDataHelper::getGradeStep(_hero, playerId());
  for (int i = 0; i < 4; ++i) {
    const GameDataHelper::Material& m = step.materials[i];
    // Spreads the four boards evenly between 140 from each edge: on a screen 640 wide they stand
    // at 140, 260, 380 and 500.
    eng::Sprite* board = addSprite(_content, "chengdaojunkuang.png", (v.width - 280) * i / 3 + 140, v.height - 700, 2,
                                   "shengjiecailiaobutton");
    board->setTag(i + 1);
    const eng::Size bs = board->getContentSize();
    addSprite(board, kMaterialIcons[i], bs.width / 2, bs.height / 2, 2);
    if (i > 0) {
      board->setSpriteFrame(GameDataHelper::getIconBackBoardFileNameByPinJie(step.row));
      ui::addGradeGems(board, step.row, bs.width / 2, bs.height - 10, 4);
    }
    eng::Label* count = heroes::outlinedLabel(textf("%i/%i", m.held, m.needed), 26,
                                              m.shortOf() ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 255, 0, 255});
    if (step.atTop) {
      count->setString("最高品阶");
      count->setSystemFontSize(18);
    }
    count->setName("shengjiecailiaocount");
    count->setPosition(bs.width / 2, 20);
    board->addChild(count, 3);
    // Copied out because m points into step, which is gone by the time the board is tapped. The
    // first material asks for level 0, the others for the next grade: a hero at grade 5 passes 6.
    const int kind = m.kind, level = i == 0 ? 0 : _hero.pinjie + 1;
    button(board, [this, kind, level] {
      if (_hero.pinjie > 19) return alert("当前侠客已升至最高品阶");
      materialSource(kind, level);
    });
  }
  // Being at the top counts here only together with ready materials. The button's name and its
  // action below both test materialsReady first and maxed second, so the two choices must stay in
  // step.
  const bool maxed = step.materialsReady && step.atTop;
  costLine(_content, maxed ? "已是最高品阶" : GameDataHelper::getWanFormatedNumberString(step.silver), v.width / 2,
           v.height - 845, !maxed);
  const char* name = !step.materialsReady ? "shengpindisablebutton" : maxed ? "shengpinmaxpinjiebutton" : "shengpinbutton";
  eng::Sprite* up = goldButton(name, "升品");
  up->setPosition(v.width / 2, v.height - 790);
  _content->addChild(up, 2);
  if (!step.materialsReady) {
    button(up, [] { alert("材料不足，点击材料图标查看获取途径"); });
  } else if (maxed) {
    button(up, [] { alert("已是最高品阶"); });
  } else {
    dot(up);
    button(up, [this] { xiakeShengPin(); });
  }
}

// Leaves the checks and the saving to raiseHeroGrade and turns its answer into sound, redraw or
// message. A refusal changes nothing on the screen, and NotSaved passes without a message.
void XiaKeDetailScene::xiakeShengPin(bool guided) {
  switch (GameDataHelper::raiseHeroGrade(currentcardid, playerId(), guided)) {
    case GameDataHelper::GradeUp::Raised:
      if (soundOn()) SoundHelper::playXiaKeLevelUpSound();
      // Must be set before the rebuild, which reads it to make the basic values pulse and then
      // clears it. The change labels come last because they compare _previous with the _current
      // that the rebuild loads.
      _attributesChanged = true;
      updateTabContent();
      runQiangHuaAni();
      updateCardShuXingChanges();
      break;
    case GameDataHelper::GradeUp::FeatureClosed: alert("主角5级开放侠客升品功能"); break;
    case GameDataHelper::GradeUp::AtTop: alert("已是最高品阶"); break;
    case GameDataHelper::GradeUp::MaterialsShort: alert("材料不足，点击材料图标查看获取途径"); break;
    case GameDataHelper::GradeUp::NotEnoughSilver: silverShort(); break;
    case GameDataHelper::GradeUp::NotSaved: break;
  }
}

void XiaKeDetailScene::buildStarTab() {
  const eng::Size v = visibleSize();
  const GameDataHelper::StarStep step = GameDataHelper::getStarStep(_hero);
  // With 12 fragments of the hero, 5 universal ones and 30 needed, the bar reads 12（侠客）+5（万能）/30.
  const std::string text = step.atTop ? "侠客已升至最高星级"
                                      : textf("%i（侠客）+%i（万能）/%i", _hero.suipian, _hero.universal, step.need);
  heroes::bar(_content, {0, v.height - 700}, 2, "碎片", step.fill, text, "suipian");
  eng::Label* hint = ui::label("优先使用侠客碎片，后自动使用万能碎片", 24);
  hint->setPosition(v.width / 2, v.height - 730);
  _content->addChild(hint, 2);
  costLine(_content, GameDataHelper::getWanFormatedNumberString(step.silver), v.width / 2, v.height - 845, true);
  eng::Sprite* up = goldButton(step.enough ? "shengxingbutton" : "shengxingdisablebutton", "升星");
  up->setPosition(v.width / 2, v.height - 790);
  _content->addChild(up, 2);
  if (!step.enough) {
    button(up, [] { alert("碎片不足"); });
  } else {
    // Enough fragments alone do not bring the dot; the dot rules are asked separately, while the
    // button works either way.
    if (heroDots().starUp(currentcardid)) dot(up);
    button(up, [this] { xiakeShengXing(); });
  }
}

// The star counterpart of xiakeShengPin. Here afterChange does the flag, the rebuild and the
// change labels in their required order.
void XiaKeDetailScene::xiakeShengXing(bool guided) {
  switch (GameDataHelper::raiseHeroStar(currentcardid, playerId(), guided)) {
    case GameDataHelper::StarUp::Raised:
      if (soundOn()) SoundHelper::playXiaKeLevelUpSound();
      runQiangHuaAni();
      afterChange();
      break;
    case GameDataHelper::StarUp::FeatureClosed: alert("主角11级开放侠客升星功能"); break;
    case GameDataHelper::StarUp::AtTop: alert("侠客已升至最高星级"); break;
    case GameDataHelper::StarUp::FragmentsShort: alert("碎片不足"); break;
    case GameDataHelper::StarUp::NotEnoughSilver: silverShort(); break;
    case GameDataHelper::StarUp::NotSaved: break;
  }
}

void XiaKeDetailScene::buildLineupButtons(float plateY) {
  // A stored line-up number outside 1 to 4 falls back to the first, so 0 or 7 both give 1 and the
  // index into _hero.lineup stays in range.
  const int zhenrong = g_currentzhenrong >= 1 && g_currentzhenrong <= 4 ? g_currentzhenrong : 1;
  if (_hero.lineup[zhenrong] > 0) {
    button(addSprite(_content, "genghuanbtn1.png", 470, plateY, 5, "genghuanbutton"),
           [] { go::allXiaKeScene(GameDataHelper::kReplaceInLineup, currentcardid); });
    // The line-up number is copied into the action, so the tap applies to the line-up these
    // buttons were drawn for even if the global has moved on. The screen is opened afresh only
    // when the hero has really left.
    button(addSprite(_content, "xiazhenbutton.png", 470, plateY + 80, 5, "xiazhenbutton"), [this, zhenrong] {
      if (GameDataHelper::leaveLineup(currentcardid, zhenrong, playerId())) go::xiaKeDetailScene(currentcardid);
    });
    return;
  }
  // With no place to offer there is no join button at all, rather than one that refuses.
  if (GameDataHelper::getCanShangZhenZhenWei(zhenrong, playerId()) <= 0) return;
  // The fallen mark concerns line-up 4 alone: the same hero still gets the join button in line-ups
  // 1 to 3.
  if (zhenrong == 4 && _hero.qijudead == 1) {
    addSprite(_content, "yizhenwang.png", 470, plateY, 5, "xiakefallen");
    return;
  }
  button(addSprite(_content, "shangzhenbtn1.png", 470, plateY, 5, "shangzhenbutton"), [this, zhenrong] {
    // The rules are asked again at the tap, so a line-up that has filled up since the button was
    // drawn answers NoRoom.
    switch (GameDataHelper::joinLineup(currentcardid, zhenrong, playerId())) {
      case GameDataHelper::Join::Joined: go::xiaKeDetailScene(currentcardid); break;
      case GameDataHelper::Join::NoRoom: alert("已达到当前等级阵容最大侠客数量"); break;
      case GameDataHelper::Join::NotSaved: break;
    }
  });
}

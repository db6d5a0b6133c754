// The grade tab: the four materials, their counts, the silver and 升品.
#include "src/heroes/XiaKeGradePart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailArea.h"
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
#include "src/ui/TextColours.h"

using namespace ui;
using core::textf;

namespace {

// In the order of GradeStep's materials: entry i is drawn for step.materials[i], so the two must
// be kept in step.
const char* const kMaterialIcons[4] = {"shenjiedan.png", "shengjiebaoshi1.png", "shengjiebaoshi2.png",
                                       "shengjiebaoshi3.png"};

using colour::kBlack;
using colour::kGreen;

// clang-format off
// On each material's board: its icon, the grade's gems along the top, the count.
const Element kBoard[] = {
  // key      parent   look                                at                     anchor   depth button
  {"icon",    "board", kGroup,                             {kHalf, kHalf},        kCentre, 2},
  {"gems",    "board", kGroup,                             {kHalf, fromEnd(10)},  kCentre, 4},
  {"count",   "board", outlined(26, kGreen, kBlack, 3),    {kHalf, px(20)},       kCentre, 3, "shengjiecailiaocount"},
};
// clang-format on

}  // namespace

// Only adds to the node and never clears it, so a redraw has to start from an emptied one; raise
// asks the owner for that through updateTabContent. All that is shown comes from one GradeStep
// taken at the start, so counts, silver and button agree with each other.
void XiaKeGradePart::build(eng::Node* into) {
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::GradeStep step = GameDataHelper::getGradeStep(_owner._hero, _owner.playerId());
  const Element& first = heroes::detailRow("firstboard");
  const Element& last = heroes::detailRow("lastboard");
  for (int i = 0; i < 4; ++i) {
    const GameDataHelper::Material& m = step.materials[i];
    eng::Sprite* board = _owner.addSprite(into, "chengdaojunkuang.png", first);
    board->setName("shengjiecailiaobutton");
    // Four boards leave three gaps, hence the 3: board 0 lies on the first row's place, board 3 on
    // the last row's, and the other two at thirds between them.
    board->setPosition(heroes::spread(first.at, last.at, v, i, 3));
    board->setTag(i + 1);
    // The icon, gems and count lie where the first board's size puts them,
    // whichever grade's board the others show.
    const eng::Size bs = board->getContentSize();
    _owner.addSprite(board, kMaterialIcons[i], heroes::row(kBoard, "icon"));
    // The first material keeps its fixed board and has no gems. The other three take the frame and
    // gems of step.row.
    if (i > 0) {
      board->setSpriteFrame(GameDataHelper::getIconBackBoardFileNameByPinJie(step.row));
      const Element& gems = heroes::row(kBoard, "gems");
      const eng::Vec2 at = heroes::point(gems.at, bs);
      ui::addGradeGems(board, step.row, at.x, at.y, gems.depth);
    }
    const Element& countRow = heroes::row(kBoard, "count");
    // Red marks a material that is still short and green one that suffices. The label is made by
    // hand because its colour depends on the count, so the table row supplies only size, place,
    // name and depth.
    eng::Label* count = heroes::outlinedLabel(textf("%i/%i", m.held, m.needed), countRow.look.fontSize,
                                              m.shortOf() ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 255, 0, 255});
    // At the top there is no next grade to count towards, so words in a smaller type replace the
    // held and needed numbers.
    if (step.atTop) {
      count->setString("最高品阶");
      count->setSystemFontSize(18);
    }
    count->setName(countRow.button);
    count->setPosition(heroes::point(countRow.at, bs));
    board->addChild(count, countRow.depth);
    // Copied out because m refers into step, which is gone once build returns, while the callback
    // lives on. The first material has no grade and passes 0; the others pass the grade being
    // aimed at, so a hero at pinjie 4 asks for level 5.
    const int kind = m.kind, level = i == 0 ? 0 : _owner._hero.pinjie + 1;
    _owner.button(board, [this, kind, level] {
      // Checked at the tap against the owner's current hero: 19 still leads to the material's
      // source, 20 and above only to the alert.
      if (_owner._hero.pinjie > 19) return ui::Screen::alert("当前侠客已升至最高品阶");
      _owner.materialSource(kind, level);
    });
  }
  // Needs both flags. Where the materials are not ready, that case wins in the button's name and
  // in its action below, whether or not the hero is at the top.
  const bool maxed = step.materialsReady && step.atTop;
  heroes::costLine(into, maxed ? "已是最高品阶" : GameDataHelper::getWanFormatedNumberString(step.silver),
                   heroes::point(heroes::detailRow("raisecost").at, v), !maxed);
  // The same three cases in the same order as the chain below that sets the action; a change to
  // one must be made in the other, or the button's name and its behaviour part ways.
  const char* name = !step.materialsReady ? "shengpindisablebutton" : maxed ? "shengpinmaxpinjiebutton" : "shengpinbutton";
  eng::Sprite* up = heroes::place(into, goldButton(name, "升品"), heroes::detailRow("raisebutton"), v);
  if (!step.materialsReady) {
    _owner.button(up, [] { ui::Screen::alert("材料不足，点击材料图标查看获取途径"); });
  } else if (maxed) {
    _owner.button(up, [] { ui::Screen::alert("已是最高品阶"); });
  } else {
    // The dot and the raise depend on materials and grade alone. Too little silver does not
    // disable the button; it comes to light in raise, as NotEnoughSilver.
    _owner.dot(up);
    _owner.button(up, [this] { raise(); });
  }
}

// The rules are decided by raiseHeroGrade, not by the state the button was drawn in, so the guide
// can call this without a tap. Only Raised touches the screen's contents; every other result just
// tells the player why nothing happened. There is no default case, which lets a compiler warn when
// a new result is not handled.
void XiaKeGradePart::raise(bool guided) {
  switch (GameDataHelper::raiseHeroGrade(currentcardid, _owner.playerId(), guided)) {
    case GameDataHelper::GradeUp::Raised:
      if (_owner.soundOn()) SoundHelper::playXiaKeLevelUpSound();
      // Set before the calls that follow, so whatever they read already counts the raise. The tab
      // is then redrawn for the new grade before the animation is started.
      _owner._attributesChanged = true;
      _owner.updateTabContent();
      _owner.runQiangHuaAni();
      _owner.updateCardShuXingChanges();
      break;
    case GameDataHelper::GradeUp::FeatureClosed: ui::Screen::alert("主角5级开放侠客升品功能"); break;
    case GameDataHelper::GradeUp::AtTop: ui::Screen::alert("已是最高品阶"); break;
    case GameDataHelper::GradeUp::MaterialsShort: ui::Screen::alert("材料不足，点击材料图标查看获取途径"); break;
    case GameDataHelper::GradeUp::NotEnoughSilver: _owner.silverShort(); break;
    case GameDataHelper::GradeUp::NotSaved: ui::Screen::alertNotSaved("升品未能保存，请再试一次"); break;
  }
}

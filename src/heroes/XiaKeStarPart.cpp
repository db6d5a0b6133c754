// The star tab: the fragments bar, the silver and 升星.
#include "src/heroes/XiaKeStarPart.h"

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

// clang-format off
// The fragments bar and its hint, over the raise button.
const Element kStar[] = {
  // key     parent  look                                              at                       anchor   depth
  {"bar",    "root", kGroup,                                           {px(0), fromEnd(700)},   kCentre, 2},
  {"hint",   "root", text(24, colour::kWhite, "优先使用侠客碎片，后自动使用万能碎片"), {kHalf, fromEnd(730)}, kCentre, 2},
};
// clang-format on

}  // namespace

// Reads the hero's star step once and draws the bar, the cost and the button from it, so the three
// agree.
void XiaKeStarPart::build(eng::Node* into) {
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::StarStep step = GameDataHelper::getStarStep(_owner._hero);
  // With 12 of the hero's own fragments, 5 universal ones and a need of 30 the bar reads
  // 12（侠客）+5（万能）/30. At the top a sentence replaces the counts.
  const std::string text = step.atTop ? "侠客已升至最高星级"
                                      : textf("%i（侠客）+%i（万能）/%i", _owner._hero.suipian, _owner._hero.universal, step.need);
  const Element& bar = heroes::row(kStar, "bar");
  heroes::bar(into, heroes::point(bar.at, v), bar.depth, "碎片", step.fill, text, "suipian");
  const Element& hint = heroes::row(kStar, "hint");
  heroes::place(into, ui::make(hint.look), hint, v);
  heroes::costLine(into, GameDataHelper::getWanFormatedNumberString(step.silver),
                   heroes::point(heroes::detailRow("raisecost").at, v), true);
  eng::Sprite* up = heroes::place(into, goldButton(step.enough ? "shengxingbutton" : "shengxingdisablebutton", "升星"),
                                  heroes::detailRow("raisebutton"), v);
  // The button stays tappable when the fragments are short, so that a tap can tell why. Its look
  // above and its handler here both hang on step.enough and have to change together.
  if (!step.enough) {
    _owner.button(up, [] { ui::Screen::alert("碎片不足"); });
  } else {
    if (_owner.heroDots().starUp(currentcardid)) _owner.dot(up);
    _owner.button(up, [this] { raise(); });
  }
}

// The rules decide again at the tap, so a shortage of silver or a closed feature is answered here
// even where build offered the raise. The button's own call leaves guided false.
void XiaKeStarPart::raise(bool guided) {
  switch (GameDataHelper::raiseHeroStar(currentcardid, _owner.playerId(), guided)) {
    case GameDataHelper::StarUp::Raised:
      if (_owner.soundOn()) SoundHelper::playXiaKeLevelUpSound();
      _owner.runQiangHuaAni();
      // Reached on Raised alone, so a refused or unsaved raise plays no sound or animation and
      // calls no afterChange.
      _owner.afterChange();
      break;
    case GameDataHelper::StarUp::FeatureClosed: ui::Screen::alert("主角11级开放侠客升星功能"); break;
    case GameDataHelper::StarUp::AtTop: ui::Screen::alert("侠客已升至最高星级"); break;
    case GameDataHelper::StarUp::FragmentsShort: ui::Screen::alert("碎片不足"); break;
    case GameDataHelper::StarUp::NotEnoughSilver: _owner.silverShort(); break;
    case GameDataHelper::StarUp::NotSaved: ui::Screen::alertNotSaved("升星未能保存，请再试一次"); break;
  }
}

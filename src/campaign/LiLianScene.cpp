/*
 * Lays out the trials hub: four pulsing icons over a backdrop, each with a caption, possibly a red
 * dot, and either a way into its trial or a lock. The rows of kEntries drive the loop in build,
 * while the three layout tables say where the parts stand. An entry's tag joins the two, since it
 * picks the icon out of the laid elements. Whether an entry is open is worked out while the scene
 * is built, so the tap handlers carry the result and make no level check of their own.
 */
#include "src/campaign/LiLianScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/RedDots.h"

using namespace ui;
using core::textf;

namespace {

// One trial: `tag` is both the number in its icon's layout key and the node tag, `unlockLevel` is
// checked against the player and printed on the lock, and `redDot` is asked once per build with
// the player's id.
struct Entry {
  int tag;
  const char* label;
  int unlockLevel;
  int levelType;
  bool (*redDot)(int playerId);
};
const Entry kEntries[] = {
    {1, "珍珑棋局", 30, LevelType::ChessFloor, &GameDataHelper::zhenlongQiJuShouldHasHongDian},
    {2, "江湖地下城", 18, LevelType::Dungeon, &GameDataHelper::dixiachengShouldHasHongDian},
    {3, "守卫襄阳", 40, LevelType::CityDefence, &GameDataHelper::shouweixiangyangShouldHasHongDian},
    {4, "一统江湖", 60, LevelType::SectConquest, &GameDataHelper::yitongjianghuShouldHasHongDian},
};

// clang-format off
const Element kIcons[] = {
  // key    parent  look                                         at                       anchor   depth button
  {"icon1", "root", pic("fubenguanqia1.png"),                    {px(460), fromEnd(700)}, kCentre, 2, "fubenicon"},
  {"icon2", "root", pic("fubenguanqia2.png"),                    {px(250), fromEnd(920)}, kCentre, 2, "fubenicon"},
  {"icon3", "root", pic("fubenguanqia3.png"),                    {px(180), fromEnd(480)}, kCentre, 2, "fubenicon"},
  {"icon4", "root", pic("fubenguanqia4.png"),                    {px(480), fromEnd(300)}, kCentre, 2, "fubenicon"},
};
// Laid once per icon, with the icon itself passed in as the node to lay into, so caption and lock
// move and scale with it.
const Element kIconName[] = {
  {"name",  "root", outlined(36, {255, 255, 255}, {0, 0, 0}, 3), {kHalf, frac(0.8f)},     kCentre, 2},
};
const Element kLock[] = {
  {"lock",  "root", pic("xiaosuo.png"),                          {kHalf, kHalf},          kCentre, 3},
  {"need",  "root", outlined(22, {255, 255, 255}, {0, 0, 0}, 3), {kHalf, kHalf},          kCentre, 4, "fubenlock"},
};
// clang-format on

}  // namespace

eng::Scene* LiLianScene::createScene() { return eng::sceneWith<LiLianScene>(); }

LiLianScene* LiLianScene::create() { return eng::createAutoreleased<LiLianScene>(); }

bool LiLianScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  return true;
}

void LiLianScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("lilianfubendi.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  addBars(*this, BottomPage::Trials);
  const Laid icons = lay(root(), kIcons, v);
  for (const Entry& e : kEntries) {
    // Tag 3 looks up "icon3", so each tag in kEntries needs a matching key in kIcons.
    eng::Node* icon = icons[textf("icon%i", e.tag)];
    icon->setTag(e.tag);
    const Laid n = lay(icon, kIconName, v);
    // The caption is set before the dot is placed, because the dot's position comes from the
    // label's size.
    n.text("name", e.label);
    // The dot stands at the name's top-right corner.
    if (eng::Sprite* dot = redDot(icon, e.redDot(playerId()))) {
      const eng::Node* name = n["name"];
      dot->setPosition(name->getPositionX() + name->getContentSize().width / 2,
                       name->getPositionY() + name->getContentSize().height / 2);
    }
    // A four-second cycle, two seconds up to 1.05 and two back to 1. It starts before the level
    // check, so locked icons pulse as well.
    icon->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(2.f, 1.05f), eng::ScaleTo::create(2.f, 1.f))));
    const bool open = GameDataHelper::getStatusAccordingToPlayerLevel(e.unlockLevel, playerId());
    if (!open) {
      lay(icon, kLock, v).text("need", textf("%i级解锁", e.unlockLevel));
      icon->setName("fubeniconlocked");
      onTap(icon, [] { alert("不满足等级条件，不能进入"); });
      // Skips the handler below, so a locked icon only shows the notice.
      continue;
    }
    onTap(icon, [type = e.levelType] { go::trialScene(type); });
  }
}

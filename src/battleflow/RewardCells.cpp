/*
 * Builds the slot for one drop and animates it into place. A drop with an icon of its own sits in
 * a fixed frame; the others take frame, picture and name from their item look. Count and name
 * labels are added in both cases, so a caller can find them by name in any cell.
 */
#include "src/battleflow/RewardCells.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GradeGems.h"
#include "src/ui/ItemLooks.h"
#include "src/ui/Layout.h"

namespace flow {

namespace {

using GameDataHelper::ResultDrop;

// Heroes, artifacts, manuals and fortunes show their icon in the cell.
eng::Node* iconOf(const ResultDrop& d) {
  // A null result tells rewardCell to draw the drop from its item look instead.
  switch (d.kind) {
    case ResourceKind::HeroFragments: return GameDataHelper::getCardIconImage(d.id, 0, 0, true, false, true, 0);
    case ResourceKind::Artifact: return GameDataHelper::getShenQiMiJiIconImage(d.id, true, true, 0, false);
    case ResourceKind::Manual: return GameDataHelper::getShenQiMiJiIconImage(d.id, false, true, 0, false);
    case ResourceKind::Fortune: return GameDataHelper::getQiYuanIcon(d.id, true, 1, true, false);
    default: return nullptr;
  }
}

// What a plain item shows; the player's experience is no inventory item.
ui::ItemLook lookOf(const ResultDrop& d) {
  if (d.kind != ResultDrop::kPlayerExp) return ui::itemLook(d.kind, d.level);
  ui::ItemLook look;
  look.known = true;
  look.picture = "exp.png";
  look.name = "主角经验";
  return look;
}

eng::Label* outlinedLabel(const std::string& text, float size, int outline) {
  eng::Label* l = ui::label(text, size, {0, 255, 0});
  l->enableOutline({0, 0, 0, 255}, outline);
  return l;
}

}  // namespace

eng::Sprite* rewardCell(const ResultDrop& d, bool wanCount) {
  eng::Node* icon = iconOf(d);
  const ui::ItemLook look = lookOf(d);
  eng::Sprite* cell = eng::Sprite::createWithSpriteFrameName(icon ? "chengdaojunkuang.png" : look.frame);
  cell->setName("rewardcell");
  const eng::Size s = cell->getContentSize();
  if (icon) {
    icon->setPosition(s.width / 2, s.height / 2);
    cell->addChild(icon, 3);
  } else {
    eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(look.picture);
    // The experience picture is a word, drawn smaller than the items.
    const float rim = d.kind == ResultDrop::kPlayerExp ? 50 : 20;
    // Fits the picture into the frame less the rim: in a frame 120 wide, an item picture 200 wide
    // gets (120 - 20) / 200 = 0.5. A picture without width keeps its scale, since it can't be
    // divided by.
    if (p->getContentSize().width > 0) p->setScale((s.width - rim) / p->getContentSize().width);
    p->setPosition(s.width / 2, s.height / 2);
    cell->addChild(p, 2);
    if (ResourceKind::isGradedItem(d.kind)) ui::addGradeGems(cell, d.level, s.width / 2, s.height - 10, 4);
  }
  const bool wan = wanCount || d.kind == ResourceKind::Silver || d.kind == ResultDrop::kPlayerExp;
  eng::Label* count = outlinedLabel(wan ? "x" + GameDataHelper::getWanFormatedNumberString(d.count)
                                        : core::textf("x%i", d.count),
                                    28, 3);
  count->setName("rewardcount");
  count->setPosition(s.width / 2, 20);
  cell->addChild(count, 4);
  // A cell with an icon gets an empty name label, not a missing one.
  eng::Label* name = outlinedLabel(icon ? "" : look.name, 20, 2);
  name->setName("rewardname");
  name->setPosition(s.width / 2, -10);
  cell->addChild(name, 4);
  return cell;
}

void flyIn(eng::Node* cell, float delay, float toX, float toY) {
  // At scale 0 the cell can't be seen during the delay. The flight starts from wherever the caller
  // has put the cell, and the three actions share the same 0.2 s, so it lands upright and at full
  // size.
  cell->setScale(0);
  cell->runAction(eng::Sequence::create(
      eng::DelayTime::create(delay),
      eng::Spawn::create(eng::MoveTo::create(0.2f, {toX, toY}), eng::RotateBy::create(0.2f, 360),
                         eng::ScaleTo::create(0.2f, 1))));
}

}  // namespace flow

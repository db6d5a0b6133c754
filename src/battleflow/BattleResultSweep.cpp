// The sweep's panel: the base rows and the grid of reward cells of a sweep
// drawn as the pop-up opens, with its claim and close buttons.
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/battleflow/RewardCells.h"
#include "src/core/GameKinds.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

namespace {

using namespace ui;

constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr float kWindowBottom = 270;
constexpr float kWindowHeight = 620;

// These pieces go on the root at 101, outside the clipping window at 10, so they stay in place and
// on top while the list scrolls.
const Element kFrame[] = {
    {"saodangpanel", "root", pic("buzhendi.png"), {kHalf, kHalf}, kCentre, 2},
    {"saodangclosebutton", "root", pic("guanbi.png"), {px(590), fromEnd(170)}, kCentre, 101},
    {"saodangtitle", "root", outlined(36, {255, 255, 255}, kBlack, 3, "扫荡预览"), {kHalf, fromEnd(185)}, kCentre, 101},
};

}  // namespace

void BattleResultLayer::showSaoDangResult() {
  const eng::Size v = visibleSize();
  const Laid frame = lay(root(), kFrame, v);
  // Closing leaves the tally unclaimed, so none of the rewards on show are granted.
  bindTouch(frame["saodangclosebutton"], [this] {
    playButtonSound();
    close();
  });
  eng::Sprite* claimButton = goldButton("saodanglingqubutton", "领取奖励");
  claimButton->setPosition(v.width / 2, v.height - 925);
  root()->addChild(claimButton, 102);
  bindTouch(claimButton, [this, claimButton] {
    // Once claimed the button is renamed and answers no more.
    if (claimButton->getName() != "saodanglingqubutton") return;
    playButtonSound();
    claim();
  });

  // Only the window between y 270 and 890 shows the list; it scrolls by drag.
  eng::Sprite* stencil = eng::Sprite::createWithSpriteFrameName("blackshader.png");
  const eng::Size s = stencil->getContentSize();
  // Stretches the picture to the window's size: one of 100 by 100 on a page 640 wide is scaled by
  // 6.4 and 6.2. A picture without size is left alone, as the division would fail.
  if (s.width > 0 && s.height > 0) stencil->setScale(v.width / s.width, kWindowHeight / s.height);
  stencil->setAnchorPoint({0, 0});
  stencil->setPosition(0, kWindowBottom);
  eng::ClippingNode* window = eng::ClippingNode::create(stencil);
  root()->addChild(window, 10);
  // Must be set before the headings, rows and cells below are added, since they use it as their
  // parent; bindTouch moves this node to scroll them all together.
  _saoDangContentNode = eng::Node::create();
  _saoDangContentNode->setName("saodangcontent");
  window->addChild(_saoDangContentNode);

  const Element fixed[] = {
      {"saodangsubtitle", "root", outlined(28, kYellow, kBlack, 3, "本次扫荡可以收获以下战利品"),
       {px(60), fromEnd(280)}, kLeftMiddle, 101},
  };
  lay(_saoDangContentNode, fixed, v);
  const float l1 = v.height - 330;
  addHeading("baseheading", "基础奖励", l1, _saoDangContentNode);
  addSpoilsRow("silver", "yinbi.png", l1 - 50, _tally.silverBase, _tally.silverBonus, _tally.silverText);
  addSpoilsRow("exp", "exp.png", l1 - 100, _tally.expBase, _tally.expBonus, _tally.expText);
  // Lies 170 below the first heading, which leaves room for the two base rows at 50 and 100 under
  // it.
  const float l2 = v.height - 500;
  addHeading("dropheading", currentresulttype == ResultKind::ChessSweep ? "宝箱奖励" : "概率掉落", l2,
             _saoDangContentNode);
  addSweepCells(l2);
}

// Fills rows of five from the left without a limit on rows; those below the window are reached by
// dragging.
void BattleResultLayer::addSweepCells(float ruleY) {
  const eng::Size v = visibleSize();
  int k = 0;
  for (const GameDataHelper::ResultDrop& d : GameDataHelper::sweepCells(_tally)) {
    eng::Sprite* cell = flow::rewardCell(d);
    cell->setPosition(v.width / 2, ruleY);
    _saoDangContentNode->addChild(cell, 2);
    // The eighth cell has k 7, so row 1 and column 2: on a page 640 wide it lands at x 320, 210
    // below the heading.
    const int row = k / 5, column = k % 5;
    flow::flyIn(cell, 0.6f + 0.2f * k, 100 + column * (v.width - 200) / 4, ruleY - 80 - 130.f * row);
    ++k;
  }
}

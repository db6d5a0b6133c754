// Page 5: VIP welfare, a daily gift for each VIP level up to the player's.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/events/EventCells.h"
#include "src/events/EventPages.h"
#include "src/events/HuoDongScene.h"
#include "src/events/VipWelfareRules.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;
using core::textf;

namespace {

// The rules decide a row's state, and fillRow turns it into a note, a stamped button or a button
// with a red dot. A claim goes back to the rules by VIP level alone, so the state shown when the
// row was built has no say in the outcome.
class VipWelfarePage : public EventPagePart {
 public:
  using EventPagePart::EventPagePart;

  void build(eng::Node*) override {
    fillHeader("VIP专属福利", "xiakeimage7.png", true, "每日领取专属福利，少侠不要忘记哦！");
    const eng::Size v = events().visibleSize();
    // The loop reads a member of the returned temporary, and binding to it keeps the whole
    // VipWelfare alive until the loop ends. The callback takes its own copy of the row, so it
    // doesn't depend on the loop variable. Heights fall by 170 a level: VIP 0 sits at height -
    // 540, VIP 10 at height - 2240.
    for (const GameDataHelper::VipWelfareRow& row : GameDataHelper::getVipWelfare(events().playerId()).rows)
      events().addPageRow(row.vipLevel, v.height - 540 - 170.f * row.vipLevel, "skilldikuang.png",
                          [this, row](eng::Sprite* board) { fillRow(board, row); });
    events().pageArea()->setLimit(1420);
  }

 private:
  void fillRow(eng::Sprite* board, const GameDataHelper::VipWelfareRow& row) {
    const eng::Size b = board->getContentSize();
    rowTitle(board, textf("VIP%i专属福利", row.vipLevel));
    const float y = rowCellsY(b);
    rewardCell(board, {20, y}, "yinbibig.png", textf("x%i万", row.silverWan));
    // The 10 is written out here and has to match kHeroFragments in the rules.
    eng::Sprite* second =
        rewardCell(board, {140, y}, "shenjiedan.png", row.heroCardId ? "x10(专属)" : textf("x%i", row.gradePills));
    if (row.heroCardId) events().bindHeroHead(heroCell(second, row.heroCardId, 0, true));
    // Scale 0 hides a gift of none; claimVipWelfare leaves it out by the same test.
    rewardCell(board, {260, y}, "yuanbaobig.png", textf("x%i", row.yuanbao))->setScale(row.yuanbao > 0 ? 1 : 0);
    rewardCell(board, {380, y}, "wannengsuipian1.png", textf("x%i", row.fragments))->setScale(row.fragments > 0 ? 1 : 0);
    if (row.state == GameDataHelper::VipWelfareState::AboveVipLevel) {
      textAt(board, textf("VIP%i可领取", row.vipLevel), 22, kWhite, 2, {b.width - 70, b.height / 2}, {0.5f, 0.5f});
      return;
    }
    eng::Sprite* button = goldButton(board, {b.width - 70, b.height / 2}, "viplingqubutton", row.vipLevel, "领取");
    // Both states get the tap handler below; tapping a claimed button ends in the AlreadyClaimed
    // message.
    if (row.state == GameDataHelper::VipWelfareState::Claimed) {
      stampButton(button, "vipyilingqubutton", "qijuyilingqu.png");
    } else {
      ui::redDot(button);
    }
    const int level = row.vipLevel;
    events().pageArea()->button(button, [this, level] { claim(level); });
  }

  void claim(int level) {
    const GameDataHelper::VipWelfareResult r = GameDataHelper::claimVipWelfare(level, events().playerId());
    switch (r.outcome) {
      case GameDataHelper::VipWelfareClaim::Claimed:
        events().showRewards(r.rewards, r.capped);
        events().updatehuodongContent();
        break;
      case GameDataHelper::VipWelfareClaim::AlreadyClaimed: events().alert("奖励已经领取"); break;
      // No message here: fillRow returns before it makes a button for such a row.
      case GameDataHelper::VipWelfareClaim::AboveVipLevel: break;
      case GameDataHelper::VipWelfareClaim::NotSaved: events().alertNotSaved(kClaimNotSaved); break;
    }
  }
};

}  // namespace

std::unique_ptr<ui::Part> makeVipWelfarePage(HuoDongScene& screen) { return std::make_unique<VipWelfarePage>(screen); }

// Page 8: the daily sign-in, nine days of the cycle that holds the next day.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/events/EventCells.h"
#include "src/events/EventPages.h"
#include "src/events/HuoDongScene.h"
#include "src/events/SignInRules.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;

namespace {

// Shows one row per slot of the current cycle and sends a tapped slot's number to claimSignIn.
// That function judges the slot again from the database, so the state drawn on a row only decides
// its look.
class SignInPage : public EventPagePart {
 public:
  using EventPagePart::EventPagePart;

  void build(eng::Node* into) override {
    fillHeader("每日签到", "xiakeimage8.png", false, "每日登陆游戏，即可领取丰厚奖励，少侠请！");
    const eng::Size v = events().visibleSize();
    const GameDataHelper::SignIn s = GameDataHelper::getSignIn(events().playerId());
    textAt(into, core::textf("累计签到次数:%i", s.claimed), 26, kYellow, 0, {v.width - 20, v.height - 500}, {1, 0.5f})
        ->setName("qiandaocount");
    for (size_t i = 0; i < s.slots.size(); ++i) {
      const GameDataHelper::SignInSlot slot = s.slots[i];
      // Rows are 170 apart, so the ninth starts 1360 below the first. Each lambda copies its slot
      // because it can run after build has returned.
      events().addPageRow(static_cast<int>(i), v.height - 540 - 170.f * i, "skilldikuang.png",
                          [this, slot](eng::Sprite* board) { fillRow(board, slot); });
    }
    // Fits exactly nine rows: 9 * 170 - 450 = 1080. It has to change along with kSignInSlots or
    // the row spacing.
    events().pageArea()->setLimit(1080);
  }

 private:
  void fillRow(eng::Sprite* board, const GameDataHelper::SignInSlot& slot) {
    const eng::Size b = board->getContentSize();
    const char* frame = slot.reward.itemId == ResourceKind::ExpPill ? "landaojunkuang.png" : "chengdaojunkuang.png";
    eng::Sprite* cell = rewardCell(board, {20, b.height / 2}, rewardPicture(slot.reward.itemId), "", 28, frame);
    // For a hero slot count is the card id and level the stars, unlike membership fragments, where
    // level is the card id.
    if (slot.hero()) events().bindHeroHead(heroCell(cell, slot.reward.count, slot.reward.level, false));
    textAt(board, slot.name, 30, kYellow, 3, {140, b.height - 30}, {0, 0.5f})->setName("qiandaoname");
    textAt(board, core::textf("签到第%i天可领取", slot.day), 22, kWhite, 0, {140, b.height - 85}, {0, 1});
    eng::Sprite* button = goldButton(board, {b.width - 70, b.height / 2}, "denglulingqubutton", slot.slot, "领取");
    // A day blocked by an earlier one keeps the normal button and gets only another name; the
    // notice after a tap explains the order. At most one slot is Claimable, the day right after
    // the last claimed, so at most one row has a dot.
    switch (slot.state) {
      case GameDataHelper::SignInState::NotDue: stampButton(button, "denglulingqubuttondisable", "weidacheng.png"); break;
      case GameDataHelper::SignInState::EarlierUnclaimed: button->setName("denglulingqubuttonhaspre"); break;
      case GameDataHelper::SignInState::Claimed: stampButton(button, "dengluyilingqubutton", "qijuyilingqu.png"); break;
      case GameDataHelper::SignInState::Claimable: ui::redDot(button); break;
    }
    const int s = slot.slot;
    // Bound in every state, so a tap on a row that cannot be claimed still gets its notice from
    // claim.
    events().pageArea()->button(button, [this, s] { claim(s); });
  }

  void claim(int slot) {
    const GameDataHelper::SignInResult r = GameDataHelper::claimSignIn(slot, events().playerId());
    switch (r.outcome) {
      case GameDataHelper::SignInClaim::Claimed:
        events().showRewards({r.reward}, r.capped);
        // The rebuild also moves the page on to the next cycle: once day 9 is claimed, the rows
        // show days 10 to 18.
        events().updatehuodongContent();
        break;
      case GameDataHelper::SignInClaim::NotDue: events().alert("尚未达成目标，不能领取"); break;
      case GameDataHelper::SignInClaim::EarlierUnclaimed: events().alert("请依次领取前面奖励"); break;
      case GameDataHelper::SignInClaim::AlreadyClaimed: events().alert("奖励已经领取"); break;
      case GameDataHelper::SignInClaim::NotSaved: events().alertNotSaved(kClaimNotSaved); break;
    }
  }
};

}  // namespace

std::unique_ptr<ui::Part> makeSignInPage(HuoDongScene& screen) { return std::make_unique<SignInPage>(screen); }

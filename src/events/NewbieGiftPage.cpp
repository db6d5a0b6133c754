// Page 7: the newbie gift, claimed once and revealed from the chest.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/events/EventCells.h"
#include "src/events/EventPages.h"
#include "src/events/HuoDongScene.h"
#include "src/events/NewbieGiftRules.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;

namespace {

// Draws a single row from the gift state read in build. The claim does not rely on that state:
// claimNewbieGift reads the task row again.
class NewbieGiftPage : public EventPagePart {
 public:
  using EventPagePart::EventPagePart;

  void build(eng::Node*) override {
    fillHeader("新手礼包", "xiakeimage27.png", true, "");
    const GameDataHelper::NewbieGift gift = GameDataHelper::getNewbieGift(events().playerId());
    const eng::Size v = events().visibleSize();
    // The lambda keeps its own copy of gift, since it may run after build has returned.
    events().addPageRow(0, v.height - 540, "skilldikuang.png", [this, gift](eng::Sprite* board) {
      const eng::Size b = board->getContentSize();
      eng::Sprite* button = goldButton(board, {b.width - 70, b.height / 2}, "xinshougoumaibutton", 1, "领取");
      const eng::Size bs = button->getContentSize();
      textAt(button, "免费", 30, kWhite, 0, {bs.width / 2, -20}, {0.5f, 0.5f});
      // These captions are fixed text matched by index to gift.rewards, yuanbao first and silver
      // second. A change to the gift's amounts or their order has to be repeated here.
      const char* amounts[] = {"x100", "10000"};
      const char* names[] = {"元宝", "银两"};
      for (int j = 0; j < 2; ++j) {
        eng::Sprite* cell = rewardCell(board, {20 + 120.f * j, 90}, rewardPicture(gift.rewards[j].itemId), amounts[j]);
        textAt(cell, names[j], 20, kGreen, 2, {cell->getContentSize().width / 2, -10}, {0.5f, 0.5f}, 3);
      }
      // The dot and the stamp show the state at the time build ran. Either way the button is bound
      // below, so a tap on a claimed gift brings up the AlreadyClaimed notice.
      if (gift.claimable) {
        ui::redDot(button);
      } else {
        stampButton(button, "xinshouyilingqubutton", "qijuyilingqu.png");
      }
      events().pageArea()->button(button, [this] { claim(); });
    });
    // The row never rests anywhere but at its place.
    events().pageArea()->setLimit(0);
  }

 private:
  void claim() {
    const GameDataHelper::NewbieGiftResult r = GameDataHelper::claimNewbieGift(events().playerId());
    // The reveal opens only when something was stored. The cap notice is independent of it, so
    // both can follow one claim. The content is refreshed from here only when there is nothing to
    // reveal; otherwise this method leaves the page as it is under the reveal.
    switch (r.outcome) {
      case GameDataHelper::NewbieGiftClaim::Claimed:
        if (!r.rewards.empty()) events().showBuyResult(r.rewards);
        if (r.capped) events().alert(ResourceKind::kYuanbaoCapNotice);
        if (r.rewards.empty()) events().updatehuodongContent();
        break;
      case GameDataHelper::NewbieGiftClaim::AlreadyClaimed: events().alert("该奖励已经领取"); break;
      case GameDataHelper::NewbieGiftClaim::NotSaved: events().alertNotSaved(kClaimNotSaved); break;
    }
  }
};

}  // namespace

// The class is local to this file, so other files get the page through this function, as a plain
// ui::Part.
std::unique_ptr<ui::Part> makeNewbieGiftPage(HuoDongScene& screen) { return std::make_unique<NewbieGiftPage>(screen); }

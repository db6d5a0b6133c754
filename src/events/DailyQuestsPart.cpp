// Tab 1 of the quests screen: the day's activity bar with its four chests,
// and the ten daily quests in the order of their states.
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/events/DailyQuestRules.h"
#include "src/events/EventCells.h"
#include "src/events/RenWuScene.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDot.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;
using core::textf;

namespace {

// The page number handed to huoDongScene for the VipWelfare destination.
constexpr int kEventsVipWelfarePage = 5;

// How a quest's button looks in one state. The button is created as a gold one each time; a frame,
// where given, is then stamped on it and the caption is left empty.
struct StateLook {
  const char* button;
  const char* frame;  // null: the gold button
  const char* caption;
};
// Locked leaves the switch and takes the final return, which also gives the function a result for
// any value outside the enum.
StateLook lookOf(GameDataHelper::QuestState s) {
  switch (s) {
    case GameDataHelper::QuestState::Claimable: return {"meirilingqubutton", nullptr, "领取"};
    case GameDataHelper::QuestState::Claimed: return {"meiriyilingqubutton", "qijuyilingqu.png", ""};
    case GameDataHelper::QuestState::Open: return {"meirigorenwubutton", nullptr, "前往"};
    case GameDataHelper::QuestState::Locked: break;
  }
  return {"meirigorenwubuttondisable", "weikaifang.png", ""};
}

// Turns the rules' destination into a scene change, which keeps the rules free of navigation. The
// switch has no default, so a new destination needs its own case or the button does nothing.
void goTo(GameDataHelper::QuestDestination d) {
  using D = GameDataHelper::QuestDestination;
  switch (d) {
    case D::MainLine: go::jiangHuSceneAt(LevelType::MainLine); break;
    case D::Elite: go::jiangHuSceneAt(LevelType::Elite); break;
    case D::DailyDungeons: go::jiangHuSceneAt(LevelType::Daily); break;
    case D::ChessFloors: go::zhenLongQiJuLevelScene(); break;
    case D::EssentialsShop: go::qiYuScene(QiYuTab::Essentials); break;
    case D::DungeonCities: go::diXiaChengLevelScene(); break;
    case D::VipWelfare: go::huoDongScene(kEventsVipWelfarePage); break;
    case D::HeroDraws: go::qiYuScene(QiYuTab::HeroDraw); break;
    case D::CityDefence: go::zhanXiangYangScene(); break;
  }
}

class DailyQuestsPart : public ui::Part {
 public:
  explicit DailyQuestsPart(RenWuScene& s) : ui::Part(s), _s(s) {}

  // The bar and the rows are built from one reading of the data, so points, chests and quest
  // states on the screen fit together.
  void build(eng::Node* into) override {
    const GameDataHelper::DailyQuests d = GameDataHelper::getDailyQuests(_s.playerId());
    buildBar(into, d);
    const float h = _s.visibleSize().height;
    for (size_t p = 0; p < d.quests.size(); ++p) {
      // Copied so that the callback owns its quest and doesn't refer to the local `d`. The place
      // in the sorted list sets the height and the type identifies the board: with a visible
      // height of 1000 the rows are placed at 690, 520, 350 and so on.
      const GameDataHelper::DailyQuest q = d.quests[p];
      _s.addBoard(1, static_cast<int>(p), h - 310 - 170.f * p, "meiriboard", q.type,
                  [this, q](eng::Sprite* board) { fillBoard(board, q); });
    }
  }

 private:
  ui::ScrollArea* list() const { return _s.list(1); }

  // Above the list's window: the bar stays in place as the rows scroll, and a
  // drag that starts on a chest moves the rows.
  void buildBar(eng::Node* into, const GameDataHelper::DailyQuests& d) {
    const float h = _s.visibleSize().height;
    eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("renwubarback.png");
    back->setName("renwubarback");
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(5, h - 230);
    into->addChild(back, 2);
    const eng::Size b = back->getContentSize();
    eng::Sprite* fill = eng::Sprite::createWithSpriteFrameName("renwubarfront.png");
    fill->setName("renwubarfront");
    // Anchored at its left edge so that scaling shortens the bar from the right: a share of 0.25
    // leaves the first quarter filled.
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(4, b.height / 2);
    fill->setScaleX(d.barShare());
    back->addChild(fill, 2);
    for (const GameDataHelper::ActivityChest& c : d.chests) {
      // Uses the same full value as barShare, so a chest stands where the fill ends at its
      // threshold. On a bar 640 wide the chests stand at 80, 240, 400 and 640.
      const float x = b.width * c.threshold / GameDataHelper::kActivityBarFull;
      textAt(back, textf("%i积分", c.threshold), 26, kWhite, 3, {x, b.height / 2}, {0.5f, 0.5f}, 3);
      // Starts out with the ready look; the branches below exchange frame and name for the other
      // two states. Frame numbers start at 1, chest indexes at 0.
      eng::Sprite* chest = eng::Sprite::createWithSpriteFrameName(textf("baoxiang%ishine.png", c.index + 1));
      chest->setName("meiribaoxiang");
      chest->setTag(c.index);
      chest->setPosition(x, b.height + 35);
      // Brings the chest to a width of 80, so a frame 160 wide is scaled by 0.5. The test avoids
      // dividing by zero when the frame has no width. The scale is set once, from the first frame,
      // and isn't worked out again after a frame change.
      if (chest->getContentSize().width > 0) chest->setScale(80 / chest->getContentSize().width);
      back->addChild(chest, 4);
      if (c.state == GameDataHelper::ChestState::TooFewPoints) {
        chest->setName("meiribaoxiangdisable");
        chest->setSpriteFrame(textf("baoxiang%iclose.png", c.index + 1));
      } else if (c.state == GameDataHelper::ChestState::Ready) {
        // Only a chest that can be claimed gets the turning glow. Its order of 3 puts it behind
        // the chest at 4 and in front of the fill at 2.
        eng::Sprite* glow = eng::Sprite::createWithSpriteFrameName("shengliguangquan.png");
        glow->setPosition(chest->getPosition());
        glow->setScale(0.5f);
        back->addChild(glow, 3);
        glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(10, 360)));
      } else {
        chest->setName("meiribaoxiangyilingqu");
        chest->setSpriteFrame(textf("baoxiang%iopen.png", c.index + 1));
      }
      // Taken by value because `c` refers into data that is gone once build has returned.
      const int k = c.index;
      // Chests in every state answer a tap, so that a refused claim can say why.
      list()->handle(chest, [this, k] { claimChest(k); }, ui::ScrollArea::OffList::Button);
    }
    textAt(back, textf("当前积分:%i", d.points), 30, kYellow, 3, {0, -30}, {0, 0.5f})->setName("meirijifen");
    textAt(back, "每日任务和活跃度积分将在凌晨0点重置", 20, kWhite, 2, {b.width + 50, -30}, {1, 0.5f});
  }

  void fillBoard(eng::Sprite* board, const GameDataHelper::DailyQuest& q) {
    const eng::Size b = board->getContentSize();
    rewardCell(board, {20, b.height / 2}, "yinbibig.png", "");
    textAt(board, q.title, 30, kYellow, 3, {140, b.height - 30}, {0, 0.5f})->setName("meirititle");
    textAt(board, textf("活跃度积分: +%i", q.points), 24, kWhite, 0, {140, b.height - 70}, {0, 1});
    textAt(board, "银两: +" + GameDataHelper::getWanFormatedNumberString(q.silver), 24, kWhite, 0, {140, b.height - 110}, {0, 1});
    const StateLook look = lookOf(q.state);
    eng::Sprite* button = goldButton(board, {b.width - 80, b.height / 2}, look.button, q.type, look.caption);
    // Claimed and Locked replace the gold look with a frame of their own; the button stays
    // tappable and leads to a message or a fresh level check.
    if (look.frame) stampButton(button, look.button, look.frame);
    const eng::Size bs = button->getContentSize();
    textAt(button, textf("%i级开放", q.level), 20, kGreen, 0, {bs.width / 2, bs.height + 20}, {0.5f, 0.5f});
    textAt(button, eventcells::progressText(q.progress, q.target), 24, kWhite, 0, {bs.width, -20}, {1, 0.5f})
        ->setName("meirijindu");
    ui::redDot(button, q.state == GameDataHelper::QuestState::Claimable);
    // The callback keeps the state the button was drawn with, so a tap does what its caption says.
    // The rules read the stored rows again before they pay or let the player go.
    const int type = q.type;
    const GameDataHelper::QuestState state = q.state;
    list()->button(button, [this, type, state] { tapped(type, state); });
  }

  // Open and Locked share one path: goDailyQuest checks the level anew, so a quest drawn as locked
  // opens if the player has reached the level since.
  void tapped(int type, GameDataHelper::QuestState state) {
    switch (state) {
      case GameDataHelper::QuestState::Claimable: return claim(type);
      case GameDataHelper::QuestState::Claimed: return _s.alert("今日奖励已经领取");
      case GameDataHelper::QuestState::Open:
      case GameDataHelper::QuestState::Locked: break;
    }
    const GameDataHelper::QuestGoResult r = GameDataHelper::goDailyQuest(type, _s.playerId());
    if (r.outcome == GameDataHelper::QuestGo::Locked) return _s.alert("不满足等级要求，不能前往");
    goTo(r.destination);
  }

  // The amount shown is the one the rules report as stored. The capped flag is false because
  // quests pay silver, and the cap concerns yuanbao. NotFinished is passed over without a message.
  void claim(int type) {
    const GameDataHelper::QuestClaimResult r = GameDataHelper::claimDailyQuest(type, _s.playerId());
    switch (r.outcome) {
      case GameDataHelper::QuestClaim::Claimed:
        _s.claimed();
        showGranted(&_s, {r.reward}, false);
        break;
      case GameDataHelper::QuestClaim::AlreadyClaimed: _s.alert("今日奖励已经领取"); break;
      case GameDataHelper::QuestClaim::NotFinished: break;
      case GameDataHelper::QuestClaim::NotSaved: _s.alertNotSaved(kClaimNotSaved); break;
    }
  }

  // Takes the chest's index, 0 to 3, and leaves the checks to claimActivityChest, whose refusals
  // each have their own message. Unlike a quest, a chest can hold yuanbao, so the capped flag is
  // passed on to the display.
  void claimChest(int k) {
    const GameDataHelper::ChestClaimResult r = GameDataHelper::claimActivityChest(k, _s.playerId());
    switch (r.outcome) {
      case GameDataHelper::ChestClaim::Claimed:
        showGranted(&_s, r.rewards, r.capped);
        _s.claimed();
        break;
      case GameDataHelper::ChestClaim::TooFewPoints: _s.alert("不满足积分条件，不能领取"); break;
      case GameDataHelper::ChestClaim::EarlierUnclaimed: _s.alert("请依次领取前面奖励"); break;
      case GameDataHelper::ChestClaim::AlreadyClaimed: _s.alert("今日奖励已经领取"); break;
      case GameDataHelper::ChestClaim::NotSaved: _s.alertNotSaved(kClaimNotSaved); break;
    }
  }

  // Not owned. The tap callbacks capture this part and use the screen through it, so both must
  // still exist when a button or chest is tapped.
  RenWuScene& _s;
};

}  // namespace

// The class is local to this file, so other code can create the part only through this function
// and handles it as a ui::Part.
std::unique_ptr<ui::Part> makeDailyQuestsPart(RenWuScene& screen) { return std::make_unique<DailyQuestsPart>(screen); }

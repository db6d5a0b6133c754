// Tab 2 of the quests screen: the six achievements, claimable ones first.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/events/AchievementRules.h"
#include "src/events/EventCells.h"
#include "src/events/RenWuScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDot.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;
using core::textf;

namespace {

// How one kind is shown. The rows stand in kind order, and a row is found by kind - 1, so a new
// kind needs its row at the matching place.
struct KindLook {
  const char* title;  // with the target
  const char* rewardLine;
  const char* icon;
};
// clang-format off
const KindLook kKinds[GameDataHelper::kAchievements] = {
    // title                 reward line   icon
    {"通关主线副本%i关",     "银两: +",    "yinbibig.png"},
    {"通关精英副本%i关",     "银两: +",    "yinbibig.png"},
    {"总战力达到%i万",       "银两: +",    "yinbibig.png"},
    {"侠客升星总数%i",       "银两: +",    "yinbibig.png"},
    {"击杀敌人总数%i",       "元宝: +",    "yuanbaobig.png"},
    {"抽卡次数%i",           "元宝: +",    "yuanbaobig.png"},
};
// clang-format on

class AchievementsPart : public ui::Part {
 public:
  explicit AchievementsPart(RenWuScene& s) : ui::Part(s), _s(s) {}

  // Lays out one board per achievement from a single reading of the data. The place in the list
  // sets the height, while the kind is handed over separately, since claimable entries move ahead
  // and the two then differ.
  void build(eng::Node*) override {
    const std::vector<GameDataHelper::Achievement> list = GameDataHelper::getAchievements(_s.playerId());
    const float h = _s.visibleSize().height;
    for (size_t p = 0; p < list.size(); ++p) {
      // A copy, so that the callback below holds its own data and doesn't depend on the local
      // list. With a visible height of 1000 the boards are placed at 850, 680, 510 and so on.
      const GameDataHelper::Achievement a = list[p];
      _s.addBoard(2, static_cast<int>(p), h - 150 - 170.f * p, "chengjiuboard", a.kind,
                  [this, a](eng::Sprite* board) { fillBoard(board, a); });
    }
  }

 private:
  // The same list number as in addBoard above; the two must agree for the buttons to belong to the
  // list that holds their boards.
  ui::ScrollArea* area() const { return _s.list(2); }

  void fillBoard(eng::Sprite* board, const GameDataHelper::Achievement& a) {
    const eng::Size b = board->getContentSize();
    const KindLook& look = kKinds[a.kind - 1];
    rewardCell(board, {20, b.height / 2}, look.icon, "");
    // The target fills the title's only %i, so each title in kKinds must keep exactly one integer
    // placeholder.
    textAt(board, textf(look.title, a.target), 30, kYellow, 3, {140, b.height - 30}, {0, 0.5f})->setName("chengjiutitle");
    textAt(board, look.rewardLine + GameDataHelper::getWanFormatedNumberString(a.reward), 24, kWhite, 0, {140, b.height - 70},
           {0, 1})
        ->setName("chengjiureward");
    // The button's name and caption follow the same claimable() test as its action further down,
    // so what it says and what it does agree.
    eng::Sprite* button = a.claimable()
                              ? goldButton(board, {b.width - 80, b.height / 2}, "gochengjiubuttonlingqu", a.kind, "领取")
                              : goldButton(board, {b.width - 80, b.height / 2}, "gochengjiubutton", a.kind, "前往");
    const eng::Size bs = button->getContentSize();
    textAt(button, eventcells::progressText(a.progress, a.target), 24, kWhite, 0, {bs.width, -20}, {1, 0.5f})
        ->setName("chengjiujindu");
    // The red dot rule expects the task type, not the kind: kind 1 becomes 12 and kind 6 becomes
    // 17.
    ui::redDot(button, GameDataHelper::chengjiurenwuShouldHasHongDian(a.kind + 11, _s.playerId()));
    // Only the number is captured; claim and goFor ask the rules again when the button is tapped.
    const int kind = a.kind;
    if (a.claimable()) {
      area()->button(button, [this, kind] { claim(kind); });
    } else {
      area()->button(button, [this, kind] { goFor(kind); });
    }
  }

  // Shows the reward as stored, which can be less than the board announced, and passes on whether
  // the cap cut it. NotReached changes nothing and shows no message.
  void claim(int kind) {
    const GameDataHelper::AchievementResult r = GameDataHelper::claimAchievement(kind, _s.playerId());
    switch (r.outcome) {
      case GameDataHelper::AchievementClaim::Claimed:
        showGranted(&_s, {r.reward}, r.capped);
        _s.claimed();
        break;
      case GameDataHelper::AchievementClaim::NotReached: break;
      case GameDataHelper::AchievementClaim::NotSaved: _s.alertNotSaved(kClaimNotSaved); break;
    }
  }

  void goFor(int kind) {
    // The line-up is read at the moment of the tap, so the hero opened for kind 4 comes from the
    // one in use then.
    const GameDataHelper::AchievementGo g = GameDataHelper::goAchievement(kind, g_currentzhenrong, _s.playerId());
    using D = GameDataHelper::AchievementDestination;
    switch (g.destination) {
      case D::MainLine: go::jiangHuSceneAt(LevelType::MainLine); break;
      case D::Elite: go::jiangHuSceneAt(LevelType::Elite); break;
      case D::Home: go::homeScene(); break;
      case D::HeroDetail: go::xiaKeDetailScene(g.cardId); break;
      case D::HeroList: go::allXiaKeScene(1, 0); break;
      case D::HeroDraws: go::qiYuScene(QiYuTab::HeroDraw); break;
    }
  }

  // The button callbacks reach the screen through this part, so both must outlive the buttons.
  RenWuScene& _s;
};

}  // namespace

std::unique_ptr<ui::Part> makeAchievementsPart(RenWuScene& screen) { return std::make_unique<AchievementsPart>(screen); }

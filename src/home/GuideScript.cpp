/*
 * Builds the guides as lists of steps and looks single steps up by guide number and index. Small
 * makers fill one GuideStep each, the road and lesson helpers append runs of steps that several
 * guides share, and the guide functions join these in playing order. The finished lists sit in one
 * table that is built once and then only read. A step is known by its index alone, so inserting or
 * removing one renumbers those after it, including the ones a guide marks by index.
 */
#include "src/home/GuideScript.h"

#include <map>

#include "src/core/GameKinds.h"
#include "src/rules/GuideRules.h"

namespace guide {

namespace {

// These two mostly place the assistant: on a 640 by 960 screen kHalfHalf is (320, 480) and
// kHalfThird is (320, 320), measured from the bottom.
constexpr Point kHalfHalf{0.5f, 0, 0.5f, 0};
constexpr Point kHalfThird{0.5f, 0, 1.0f / 3, 0};
// The bottom menu's buttons, as the guide aims at them.
constexpr Point kHomeButton = down(60, 1100);
// The buttons are measured from the top edge, so on a screen 1136 high this one lies at y = 1136 -
// 1100 = 36.
constexpr Point kCampaignButton = down(165, 1100);
constexpr Point kHeroesButton = down(265, 1100);
constexpr Point kTrialsButton = down(370, 1100);
constexpr Point kDrawsButton = down(475, 1100);
constexpr Point kHeroListFill = down(260, 300);
// Unlike the points made by down(), this one and the next three are centred across the width,
// whatever the screen's size.
constexpr Point kDrawButton{0.5f, 0, 1, -870};
constexpr Point kFightButton{0.5f, 0, 1, -880};
constexpr Point kTrainButton{0.5f, 0, 1, -880};
constexpr Point kUpgradeButton{0.5f, 0, 1, -795};

GuideStep conversation(int first, int last) {
  GuideStep s;
  s.content = Content::Conversation;
  s.dialogFirst = first;
  s.dialogLast = last;
  return s;
}

GuideStep pointer(Point target, Tap tap = Tap::None, Screen screen = Screen::None) {
  GuideStep s;
  s.content = Content::Pointer;
  s.target = target;
  s.tap = tap;
  s.screen = screen;
  return s;
}

// Starts from a pointer step and changes the content afterwards, since pointer sets its own. The
// step keeps the bare text pointer, so pass a literal or a string that outlives the table.
GuideStep hint(Point target, Point assistant, const char* text, Tap tap = Tap::None, Screen screen = Screen::None) {
  GuideStep s = pointer(target, tap, screen);
  s.content = Content::Hint;
  s.assistant = assistant;
  s.hint = text;
  return s;
}

GuideStep gift(int marker, std::vector<std::pair<int, int>> given, std::vector<std::pair<int, int>> shown) {
  GuideStep s;
  s.content = Content::Gift;
  s.giftMarker = marker;
  s.giftCards = std::move(given);
  s.giftShown = std::move(shown);
  return s;
}

GuideStep closing() {
  GuideStep s;
  s.content = Content::Closing;
  return s;
}

// To the hero's screen: the heroes button of the bottom menu, then the
// hero's place in the list's line-up strip.
void heroRoad(std::vector<GuideStep>& g, int hero) {
  // The hero is put into line-up 1 when this step is drawn, so that the next step, which aims at
  // the hero's slot in the strip, has a slot to find.
  GuideStep toList = pointer(kHeroesButton, Tap::Open, Screen::HeroList);
  toList.lineupFix = true;
  toList.hero = hero;
  g.push_back(toList);
  GuideStep toDetail = pointer({}, Tap::Open, Screen::HeroDetail);
  toDetail.aim = Aim::HeroInStrip;
  toDetail.hero = hero;
  g.push_back(toDetail);
}

// To the next main-line fight: the campaign button, the first chapter, the
// level, the fight button.
void campaignRoad(std::vector<GuideStep>& g, Aim levelAim, Point level, Tap fight) {
  GuideStep hub = hint(kCampaignButton, kHalfThird, "少侠，点击“江湖”追击魔教众人！", Tap::Open, Screen::CampaignHub);
  hub.levelType = LevelType::MainLine;
  g.push_back(hub);
  GuideStep chapter = hint(down(515, 230), kHalfHalf, "少侠，点击“行走江湖”进入江湖挑战！", Tap::Open, Screen::LevelMap);
  chapter.clearSweep = true;
  g.push_back(chapter);
  // The level point counts only with Aim::Fixed; callers that pass Aim::NextLevel leave it empty.
  GuideStep next = pointer(level, Tap::NotifyRedraw);
  next.aim = levelAim;
  g.push_back(next);
  g.push_back(pointer(kFightButton, fight));
}

// Takes the step by value and hands it back, so it can wrap a hint or a pointer inside a
// push_back.
GuideStep benching(GuideStep s, std::vector<int> heroes) {
  s.benchHeroes = std::move(heroes);
  return s;
}

std::vector<GuideStep> guide1() {
  std::vector<GuideStep> g;
  g.push_back(conversation(10, 13));
  g.push_back(gift(GuideMarker::GivenHeroes, {{17, 2}, {2, 3}}, {{2, 3}, {17, 2}}));
  // Benches the two heroes given in the step before, so that the two fill steps that follow have
  // them to place.
  g.push_back(benching(hint({0.5f, 0, 1, -865}, kHalfHalf, "少侠，请点这里，让阿紫与段公子上阵吧！", Tap::Open,
                            Screen::HeroListFill),
                       {17, 2}));
  g.push_back(hint(kHeroListFill, kHalfHalf, "少侠，请点这里，让阿紫上阵吧！", Tap::NotifyRedraw));
  g.push_back(hint(kHeroListFill, kHalfHalf, "少侠，请点这里，让段公子上阵吧！", Tap::NotifyRedraw));
  campaignRoad(g, Aim::Fixed, down(500, 760), Tap::FinishNotifyStay);
  return g;
}

std::vector<GuideStep> guide11() {
  std::vector<GuideStep> g;
  g.push_back(conversation(17, 20));
  g.push_back(hint(kDrawsButton, kHalfThird, "少侠，点击“奇遇”进入江湖奇遇吧！", Tap::Open, Screen::Draws));
  g.push_back(hint(kDrawButton, kHalfHalf, "少侠，点击看看能遇到哪位侠客（本次免费）", Tap::NotifyClear));
  // The draw before this uses NotifyClear, where the screen moves the guide on; this step points
  // at the same button again, but its tap does nothing in the guide.
  g.push_back(pointer(kDrawButton));
  g.push_back(conversation(21, 24));
  g.push_back(benching(pointer(kHeroesButton, Tap::Open, Screen::HeroListFill), {1}));
  g.push_back(pointer(kHeroListFill, Tap::NotifyRedraw));
  g.push_back(conversation(25, 27));
  campaignRoad(g, Aim::Fixed, down(140, 760), Tap::NotifyFinish);
  return g;
}

std::vector<GuideStep> guide2() {
  std::vector<GuideStep> g;
  g.push_back(conversation(28, 30));
  heroRoad(g, 17);
  // Index 1 is the first step of heroRoad, after the conversation at 0. The pill is thus granted
  // on the way to the hero's screen, ahead of the hint at index 3 that asks for it.
  g[1].grantPill = true;
  g.push_back(hint(down(140, 700), {0.5f, 0, 2.0f / 3, 0}, "少侠，点击“经验丹”可以提升侠客等级！", Tap::NotifyWait));
  g.push_back(conversation(31, 33));
  campaignRoad(g, Aim::NextLevel, {}, Tap::NotifyFinish);
  return g;
}

// A lesson on the hero's screen: the road there, the tab, the button that
// does the work (the screen does it, the guide waits), and a conversation.
void heroLesson(std::vector<GuideStep>& g, int hero, Point tab, GuideStep upgrade, int first, int last) {
  heroRoad(g, hero);
  g.push_back(pointer(tab, Tap::NotifyRedraw));
  // Overrides whatever tap the caller's step carries, so callers give just the spot and the text.
  upgrade.tap = Tap::NotifyWait;
  g.push_back(upgrade);
  g.push_back(conversation(first, last));
}

std::vector<GuideStep> guide3() {
  std::vector<GuideStep> g;
  g.push_back(conversation(34, 35));
  g.push_back(hint(down(60, 485), kHalfThird, "少侠，点击“宝箱”领取过关星级奖励！", Tap::NotifyStepWait));
  g.push_back(conversation(36, 39));
  heroLesson(g, 17, down(160, 155), hint(kUpgradeButton, kHalfHalf, "少侠，材料足够，点击按钮即可升品侠客"), 40, 41);
  // Three steps come first, then heroRoad adds 3 and 4, which makes the tab pointer 5 and the
  // upgrade hint 6. The materials are topped up one step before they are needed; a step added
  // earlier would move this index.
  g[5].topUpMaterials = true;  // the grade tab's step
  campaignRoad(g, Aim::NextLevel, {}, Tap::NotifyFinish);
  return g;
}

std::vector<GuideStep> guide4() {
  std::vector<GuideStep> g;
  g.push_back(conversation(42, 43));
  heroLesson(g, 17, down(460, 155), hint({0.75f, 0, 1, -785}, kHalfHalf, "少侠，银两足够，点击强化所有装备！"), 44, 46);
  campaignRoad(g, Aim::NextLevel, {}, Tap::NotifyFinish);
  return g;
}

std::vector<GuideStep> guide5() {
  std::vector<GuideStep> g;
  g.push_back(conversation(47, 49));
  heroLesson(g, 17, down(360, 155), hint(down(570, 345), kHalfHalf, "少侠，点击升级可以升级满技能！"), 50, 51);
  // No campaign road follows whose fight tap would finish the guide, so a closing step has to do
  // it.
  g.push_back(closing());
  return g;
}

std::vector<GuideStep> guide6() {
  std::vector<GuideStep> g;
  g.push_back(conversation(52, 53));
  g.push_back(pointer(kHomeButton, Tap::Open, Screen::Home));
  g.push_back(pointer(down(530, 980), Tap::Open, Screen::Meridians));
  g.push_back(hint(kTrainButton, kHalfHalf, "少侠，天书修炼消耗天书碎片与银两！", Tap::NotifyRedraw));
  g.push_back(conversation(54, 57));
  g.push_back(closing());
  return g;
}

std::vector<GuideStep> guide7() {
  std::vector<GuideStep> g;
  g.push_back(gift(GuideMarker::GivenStarHeroes, {{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}));
  g.push_back(conversation(58, 61));
  heroLesson(g, 1, down(260, 155), hint(kUpgradeButton, kHalfHalf, "升星可以大幅提升侠客属性，还能解锁新的技能哦~"), 62, 63);
  g.push_back(closing());
  return g;
}

// A guide that opens a mode: its conversation, the hub's button in the
// bottom menu, then the mode's entry on the hub, which ends the guide.
std::vector<GuideStep> modeGuide(int first, int last, Screen hub, Point entry, int levelType, Screen mode) {
  std::vector<GuideStep> g;
  g.push_back(conversation(first, last));
  // Any hub other than CampaignHub gets the trials button, so a third hub would need its own case
  // here.
  GuideStep toHub = pointer(hub == Screen::CampaignHub ? kCampaignButton : kTrialsButton, Tap::Open, hub);
  if (hub == Screen::CampaignHub) toHub.levelType = LevelType::MainLine;
  g.push_back(toHub);
  // FinishOpen ends the guide at this tap, so no closing step is added. Where the mode is
  // CampaignHub again, as in guides 8 and 9, levelType is what tells the new visit from the first.
  GuideStep toMode = pointer(entry, Tap::FinishOpen, mode);
  toMode.levelType = levelType;
  toMode.chessCopy = mode == Screen::ChessTower;
  g.push_back(toMode);
  return g;
}

// The table is built at the first call and shared from then on. The guide numbers have gaps: 12 to
// 14 are not listed.
const std::map<int, std::vector<GuideStep>>& script() {
  static const std::map<int, std::vector<GuideStep>> all = {
      {1, guide1()},
      {2, guide2()},
      {3, guide3()},
      {4, guide4()},
      {5, guide5()},
      {6, guide6()},
      {7, guide7()},
      {8, modeGuide(64, 66, Screen::CampaignHub, down(100, 100), LevelType::Elite, Screen::CampaignHub)},
      {9, modeGuide(67, 69, Screen::CampaignHub, down(540, 100), LevelType::Daily, Screen::CampaignHub)},
      {10, modeGuide(70, 72, Screen::Trials, down(460, 700), LevelType::ChessFloor, Screen::ChessTower)},
      {11, guide11()},
      {15, modeGuide(73, 77, Screen::Trials, down(250, 920), LevelType::Dungeon, Screen::DungeonList)},
      {16, modeGuide(78, 82, Screen::Trials, down(180, 470), LevelType::CityDefence, Screen::CityDefence)},
      {17, modeGuide(83, 87, Screen::Trials, down(480, 310), LevelType::SectConquest, Screen::SectConquest)},
  };
  return all;
}

}  // namespace

std::optional<GuideStep> stepOf(int guideNumber, int step) {
  const auto& all = script();
  auto it = all.find(guideNumber);
  // A mode guide has three steps, so step 2 of guide 8 is its last and step 3 gives nothing, as
  // does guide 12. The test for a negative step must stay ahead of the cast to size_t, which would
  // turn it into a huge index.
  if (it == all.end() || step < 0 || step >= static_cast<int>(it->second.size())) return std::nullopt;
  return it->second[static_cast<size_t>(step)];
}

}  // namespace guide

#include "src/sim/SimNewUser.h"

#include <algorithm>
#include <optional>

#include "engine/base/Random.h"
#include "src/sim/SimDatabase.h"
#include "src/sim/SimFight.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/draws/DrawRules.h"
#include "src/heroes/EquipmentRules.h"
#include "src/heroes/HeroListRules.h"
#include "src/heroes/HeroRules.h"
#include "src/home/GuideScript.h"
#include "src/home/GuideStepRules.h"
#include "src/player/TianShuRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/rules/GuideSteps.h"
#include "src/rules/TiLiRegeneration.h"

namespace sim {

namespace {

constexpr int kGuidedFightStamina = 6;
// The battle screen opens at the stored speed, 1 on a new device, and no
// guide shows the speed button.
constexpr int kBattleSpeed = SettingsKeys::kBattleSpeedDefault;

// The play clock's figures, in seconds: what a first-time player spends
// besides the battles themselves.  Reading a line of dialogue; looking at a
// screen that opens and finding the button the step needs; a tap on a
// pointer that changes nothing but the step; the reward pop-up of a gift;
// the pre-battle screen, the result screen and the level map around every
// fight (three screens); the opening story, its scripted battle and the
// sect choice before the first guide.
constexpr double kDialogueLine = 5;
constexpr double kScreen = 6;
constexpr double kTap = 2;
constexpr double kGift = 3;
constexpr double kAroundAFight = 3 * kScreen;
constexpr double kOpening = 120;
// A step that waits for the screen's animation before it goes on.
constexpr double kStepWait = 2;

int playerValue(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

// The clock of the run: days of play, each starting at 09:00, and within a
// day the seconds played.  The game's clock follows it, so stamina regrows
// as it would while the player plays and each day's turnover has its date.
class PlayClock {
 public:
  PlayClock() : firstMorning_(TimeHelper::getstringToTimeEX("2027-01-04 09:00:00")) {
    TimeHelper::setClock([this] { return static_cast<int64_t>(nowSeconds() * 1e6); });
  }
  ~PlayClock() { TimeHelper::setClock(nullptr); }
  PlayClock(const PlayClock&) = delete;
  PlayClock& operator=(const PlayClock&) = delete;

  void spend(double seconds) {
    played_ += seconds;
    today_ += seconds;
  }
  void nextDay() {
    ++day_;
    today_ = 0;
  }
  int day() const { return day_; }
  double minutes() const { return played_ / 60; }
  std::string dateText() const { return TimeHelper::stampToString(static_cast<int64_t>(nowSeconds())); }

 private:
  double nowSeconds() const { return static_cast<double>(firstMorning_) + 86400.0 * (day_ - 1) + today_; }
  int64_t firstMorning_;
  int day_ = 1;
  double played_ = 0, today_ = 0;
};

// What a kind of tap does besides the screen's own answer.
struct TapEffect {
  bool moves = true;     // the tap does anything at all
  bool notifies = true;  // the screen on show answers the guide's notification
  bool opens = false;    // a new screen replaces it
  bool waits = false;    // the step waits for the screen's animation
  bool finishes = false;
  bool advances = true;  // step + 1
};

TapEffect effectOf(guide::Tap tap) {
  using guide::Tap;
  // clang-format off
  switch (tap) {
    //                                moves  notifies opens  waits  finishes advances
    case Tap::None:             return {false, false,  false, false, false,   false};
    case Tap::Open:             return {true,  false,  true,  false, false,   true};
    case Tap::NotifyRedraw:     return {true,  true,   false, false, false,   true};
    case Tap::NotifyWait:       return {true,  true,   false, true,  false,   true};
    case Tap::NotifyStepWait:   return {true,  true,   false, true,  false,   true};
    case Tap::NotifyClear:      return {true,  true,   false, false, false,   true};
    case Tap::NotifyFinish:     return {true,  true,   false, false, true,    true};
    case Tap::FinishNotifyStay: return {true,  true,   false, false, true,    false};
    case Tap::FinishOpen:       return {true,  false,  true,  false, true,    true};
  }
  // clang-format on
  return {};
}

class NewUser {
 public:
  NewUser(int playerId, const NewUserOptions& options) : pid_(playerId), options_(options), dice_(options.seed) {
    skillCosts_.openAndResolveFile("SkillLevelUpCost.csv");
  }

  NewUserReport run() {
    eng::Random::seedAll(options_.seed);
    g_currentzhenrong = kLineup;
    GameDataHelper::resetDataRecordToNewDay(pid_, clock_.dateText());
    GameDataHelper::applyTiLiRegeneration(pid_);
    clock_.spend(kOpening);
    if (GameDataHelper::startHomeGuide()) noteGuideStart();
    while (report_.stopped.empty() && clock_.minutes() < options_.minutes) {
      if (g_guideinprocess) {
        playGuideStep();
      } else {
        playNextLevel();
      }
    }
    report_.minutesPlayed = clock_.minutes();
    g_guideinprocess = false;
    return std::move(report_);
  }

 private:
  void noteGuideStart() { report_.guides.emplace_back(g_guideindex, clock_.minutes()); }

  // ---- the guide's steps

  void playGuideStep() {
    const std::optional<guide::GuideStep> step = guide::stepOf(g_guideindex, g_guidedetailindex);
    if (!step) {
      report_.stopped = core::textf("guide %i has no step %i", g_guideindex, g_guidedetailindex);
      return;
    }
    GameDataHelper::prepareGuideStep(*step, pid_);
    switch (step->content) {
      case guide::Content::Conversation:
        clock_.spend(kDialogueLine * (step->dialogLast - step->dialogFirst + 1));
        ++g_guidedetailindex;
        return;
      case guide::Content::Gift:
        GameDataHelper::grantGuideHeroesOnce(step->giftMarker, step->giftCards, pid_);
        clock_.spend(kGift);
        ++g_guidedetailindex;
        return;
      case guide::Content::Closing:
        GameDataHelper::markGuideFinished(g_guideindex);
        g_guideinprocess = false;
        return;
      case guide::Content::Pointer:
      case guide::Content::Hint: tap(*step); return;
    }
  }

  // The tap on the step's spot: what the screen under it does with the
  // guide's notification, then the step's own change.
  void tap(const guide::GuideStep& step) {
    clock_.spend(kTap);
    const TapEffect e = effectOf(step.tap);
    if (!e.moves) {
      report_.stopped =
          core::textf("guide %i step %i waits for a tap that does nothing", g_guideindex, g_guidedetailindex);
      return;
    }
    bool fight = false, drawMovesOn = false;
    if (e.notifies) fight = answerOnScreen(drawMovesOn);
    if (e.opens) {
      if (step.screen == guide::Screen::HeroDetail) hero_ = step.hero;
      clock_.spend(kScreen);
    }
    if (e.waits) clock_.spend(kStepWait);
    if (e.finishes) {
      GameDataHelper::markGuideFinished(g_guideindex);
      g_guideinprocess = false;
    }
    if (e.advances) ++g_guidedetailindex;
    // The draw screen moves the guide on by itself after its result.
    if (drawMovesOn) ++g_guidedetailindex;
    if (fight) {
      GameDataHelper::playerGetTiLi(-kGuidedFightStamina, pid_);
      fightAndReturnToMap(guidedLevel_, true);
    }
  }

  // What the screen on show does for the step now running.  True when it
  // starts the guided fight, which follows the tap.
  bool answerOnScreen(bool& drawMovesOn) {
    if (const int card = guide::heroListPlacement()) {
      GameDataHelper::placeInLineup(card, GameDataHelper::getCanShangZhenZhenWei(kLineup, pid_), kLineup, pid_);
      return false;
    }
    const guide::MapAnswer map = guide::mainMapAnswer();
    switch (map.kind) {
      case guide::MapAnswer::OpenLevel:
        // Its pre-battle screen counts with the fight.
        guidedLevel_ = map.level > 0 ? map.level : GameDataHelper::lastWonLevel(LevelType::MainLine, pid_) + 1;
        return false;
      case guide::MapAnswer::Fight: return true;
      case guide::MapAnswer::FirstChest:
        GameDataHelper::claimChapterChest(LevelType::MainLine, 1, pid_, true);
        return false;
      case guide::MapAnswer::None: break;
    }
    using guide::isNow;
    if (isNow(guide::kUseFirstPill)) GameDataHelper::useExperiencePill(1, hero_, pid_);
    if (isNow(guide::kRaiseGrade)) GameDataHelper::raiseHeroGrade(hero_, pid_, true);
    if (isNow(guide::kStrengthenAllEquipment)) GameDataHelper::enhanceAllEquipment(hero_, pid_);
    if (isNow(guide::kRaiseFirstSkill)) GameDataHelper::raiseStarSkill(hero_, 1, pid_, skillCosts_);
    if (isNow(guide::kRaiseStar)) GameDataHelper::raiseHeroStar(hero_, pid_, true);
    if (isNow(guide::kTrainMeridians)) GameDataHelper::trainMeridian(pid_, true);
    if (isNow(guide::kGuidedDraw)) {
      GameDataHelper::takeGuidedFirstDraw(pid_);
      clock_.spend(kScreen);
      drawMovesOn = true;
    }
    return false;
  }

  // ---- the main line when no guide points

  void playNextLevel() {
    const int level = GameDataHelper::lastWonLevel(LevelType::MainLine, pid_) + 1;
    if (level > GameDataHelper::kCampaignChapters * 15) {
      report_.stopped = "the main line is won";
      return;
    }
    if (!levelOpen(level)) {
      endTheDay(core::textf("level %i is not open", level));
      return;
    }
    GameDataHelper::applyTiLiRegeneration(pid_);
    if (GameDataHelper::startLevelChallenge(LevelType::MainLine, pid_) != GameDataHelper::LevelStart::Started) {
      endTheDay("out of stamina");
      return;
    }
    fightAndReturnToMap(level, false);
  }

  // The map shows the level as one to play today.
  bool levelOpen(int level) {
    const int chapter = mainLineChapter(level);
    for (const GameDataHelper::ChapterRow& row : GameDataHelper::getChapterList(LevelType::MainLine, pid_).rows) {
      if (row.chapter == chapter && row.lock != GameDataHelper::ChapterRow::Lock::Open) return false;
    }
    for (const GameDataHelper::MapLevel& l : GameDataHelper::getChapterMap(LevelType::MainLine, chapter, pid_).levels) {
      if (l.level == level) return !l.exhausted;
    }
    return false;
  }

  void endTheDay(const std::string& why) {
    if (clock_.day() >= options_.days) {
      report_.stopped = core::textf("day %i ends: %s", clock_.day(), why.c_str());
      return;
    }
    // One who stops for lack of anything to do gives up after a day with
    // no fight.
    if (!report_.fights.empty() && report_.fights.back().day < clock_.day()) {
      report_.stopped = core::textf("a whole day without a fight: %s", why.c_str());
      return;
    }
    clock_.nextDay();
    GameDataHelper::resetDataRecordToNewDay(pid_, clock_.dateText());
  }

  void fightAndReturnToMap(int level, bool guided) {
    const int playerLevelBefore = playerValue(pid_, "level");
    NewUserFight f;
    f.day = clock_.day();
    f.level = level;
    f.guided = guided;
    f.power = GameDataHelper::getTeamZhanLi(kLineup, pid_);
    f.enemyPower = mainLineEnemyPower(level, kLineup, pid_);
    const SettledFight s =
        playAndSettle(LevelType::MainLine, level, mainLineChapter(level), kLineup, pid_, dice_, kBattleSpeed);
    clock_.spend(s.seconds + kAroundAFight);
    f.win = s.result.win;
    f.playerLevel = playerValue(pid_, "level");
    f.minute = clock_.minutes();
    report_.fights.push_back(f);
    if (!f.win && ++losses_ % 3 == 0) developAsTaught();
    // The level-up pop-up, then the level map the result returns to.
    if (f.playerLevel > playerLevelBefore) {
      clock_.spend(kScreen);
      if (GameDataHelper::startLevelTriggeredGuide(f.playerLevel)) noteGuideStart();
    }
    if (!g_guideinprocess) {
      if (const int g = GameDataHelper::mainMapGuideToStart(pid_)) {
        GameDataHelper::startGuide(g);
        noteGuideStart();
      }
    }
  }

  // What the guides taught, hero by hero of the line-up: the pills held on
  // the level tab, then every piece of equipment enhanced at once.
  void developAsTaught() {
    clock_.spend(kScreen);  // the hero list
    for (int id : GameDataHelper::getZhenRongCardIds(kLineup, pid_)) {
      if (id <= 0) continue;
      GameDataHelper::useExperiencePillsToCap(id, pid_);
      GameDataHelper::enhanceAllEquipment(id, pid_);
      clock_.spend(3 * kScreen);  // the hero's screen, its level tab, its equipment tab
    }
  }

  int pid_;
  NewUserOptions options_;
  SeededDice dice_;
  CSVHelper skillCosts_;
  PlayClock clock_;
  NewUserReport report_;
  int hero_ = 0;         // of the hero's screen the guide opened
  int guidedLevel_ = 0;  // the level the guide's pre-battle screen shows
  int losses_ = 0;
};

}  // namespace

NewUserReport runNewUser(int playerId, const NewUserOptions& options) {
  const UnsyncedWrites unsynced;
  const CSVHelper::KeptFiles keptFiles;
  return NewUser(playerId, options).run();
}

double NewUserReport::minuteGuideStarted(int guide) const {
  for (const auto& [g, minute] : guides) {
    if (g == guide) return minute;
  }
  return -1;
}

int NewUserReport::dayLevelWon(int level) const {
  for (const NewUserFight& f : fights) {
    if (f.win && f.level >= level) return f.day;
  }
  return 0;
}

int NewUserReport::levelWonBy(double minute) const {
  int best = 0;
  for (const NewUserFight& f : fights) {
    if (f.minute <= minute && f.win) best = std::max(best, f.level);
  }
  return best;
}

std::string NewUserReport::text() const {
  std::string out = "day  minute  level  result  player-lv     power  enemy-power\n";
  for (const NewUserFight& f : fights) {
    out += core::textf("%3d  %6.1f  %5d  %-6s  %9d  %8lld  %11lld%s\n", f.day, f.minute, f.level,
                       f.win ? "won" : "lost", f.playerLevel, static_cast<long long>(f.power),
                       static_cast<long long>(f.enemyPower), f.guided ? "  (guided)" : "");
  }
  out += "guides:";
  for (const auto& [g, minute] : guides) out += core::textf(" %i@%.1f", g, minute);
  out += core::textf("\nplayed %.1f minutes; %s\n", minutesPlayed, stopped.empty() ? "time up" : stopped.c_str());
  out += core::textf("chapter 1 passed on day %i; guide 7 starts at minute %.1f; level %i won by minute 60\n",
                     dayLevelWon(15), minuteGuideStarted(7), levelWonBy(60));
  return out;
}

}  // namespace sim

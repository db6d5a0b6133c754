/*
 * Plays one account through the rules day by day and reports how far it gets. A played day runs
 * the turnover, development and beast fights, then climbs the main line until something stops it,
 * and spends what stamina is left on sweeps. Development is repeated between these steps so that
 * later fights profit from earlier gains. Progress passes from step to step through the database,
 * which is why the helpers take little more than the player id and why their order matters.
 */
#include "src/sim/PlayerSimulator.h"

#include "src/sim/SimCampaign.h"
#include "src/sim/SimDailyChores.h"
#include "src/sim/SimDatabase.h"
#include "src/sim/SimEliteSweeps.h"
#include "src/sim/SimFight.h"
#include "src/sim/SimPace.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/battleflow/ResultDice.h"
#include "src/battleflow/SweepResult.h"
#include "src/campaign/CampaignRules.h"
#include "src/campaign/DailyDungeonRules.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawRules.h"
#include "src/heroes/EquipmentRules.h"
#include "src/heroes/HeroListRules.h"
#include "src/heroes/HeroRules.h"
#include "src/home/GuideStepRules.h"
#include "src/player/TianShuRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"

namespace sim {

using battle::BattleResult;

namespace {

// Fifteen levels make a chapter; the chapter sums below rely on the same number.
constexpr int kLastMainLevel = GameDataHelper::kCampaignChapters * 15;

int playerValue(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

// Months are counted as 28 days, so day 28 gives 01-28 and day 29 gives 02-01.
std::string dateOfDay(int day) {
  // Consecutive dates: the day's turnover is run directly, so the device
  // clock plays no part.
  const int month = 1 + (day - 1) / 28, dom = 1 + (day - 1) % 28;
  return core::textf("2027-%02d-%02d 09:00:00", month, dom);
}

// What the first guides hand a new player: the two starting heroes, the
// guided first draw and the two heroes of the star guide, all in line-up 1.
void takeStartingHeroes(int playerId) {
  // The grant precedes the two placements below, which put these same ids, 17 and 2, into the
  // line-up.
  GameDataHelper::grantGuideHeroesOnce(GuideMarker::GivenHeroes, {{17, 2}, {2, 3}}, playerId);
  GameDataHelper::fixHeroInLineupOne(17, playerId);
  GameDataHelper::fixHeroInLineupOne(2, playerId);
  GameDataHelper::takeGuidedFirstDraw(playerId);
  GameDataHelper::joinLineup(GameDataHelper::kGuidedDrawCard, kLineup, playerId);
}

// Fills the free line-up positions with the strongest owned heroes on the
// bench.
void fillLineup(int playerId) {
  const GameDataHelper::HeroList list = GameDataHelper::getHeroList(HeroListMode::Browse, kLineup, playerId);
  for (const GameDataHelper::HeroListRow& row : list.owned) {
    if (list.inLineup(row.cardId)) continue;
    // The first hero that does not join ends the filling; the rows after it are not tried.
    if (GameDataHelper::joinLineup(row.cardId, kLineup, playerId) != GameDataHelper::Join::Joined) break;
  }
}

// Spends what the player holds by a plain priority: every hero's level
// first, then grades, stars, skills and equipment, and last the meridians.
void develop(int playerId, const CSVHelper& skillCosts) {
  // Recruit every hero whose fragments are enough (asking only for those
  // the list shows ready keeps a long run fast).
  for (const GameDataHelper::HeroListRow& row :
       GameDataHelper::getHeroList(HeroListMode::Browse, kLineup, playerId).missing) {
    if (row.canRecruit()) GameDataHelper::recruitHero(row.cardId, playerId);
  }
  // Runs after recruiting, so that a hero gained just now can take a free position and be
  // developed in this same pass.
  fillLineup(playerId);
  const std::vector<int> ids = GameDataHelper::getZhenRongCardIds(kLineup, playerId);
  std::vector<int> heroes;
  for (int id : ids) {
    // Only ids above 0 are heroes; other entries are free positions.
    if (id > 0) heroes.push_back(id);
  }
  // Each stage covers the whole line-up before the next begins. Within a stage the earlier
  // positions spend first, so they have first call on anything the heroes share.
  for (int id : heroes) GameDataHelper::useExperiencePillsToCap(id, playerId);
  for (int id : heroes) {
    // Repeats until the answer is no longer Raised, so one hero takes every grade it can before
    // the next has a turn.
    while (GameDataHelper::raiseHeroGrade(id, playerId) == GameDataHelper::GradeUp::Raised) {}
  }
  for (int id : heroes) {
    while (GameDataHelper::raiseHeroStar(id, playerId) == GameDataHelper::StarUp::Raised) {}
  }
  for (int id : heroes) {
    for (int slot = 1; slot <= GameDataHelper::kStarSkills; ++slot)
      GameDataHelper::raiseStarSkill(id, slot, playerId, skillCosts);
  }
  for (int id : heroes) gradeAllEquipment(id, playerId);
  for (int id : heroes) GameDataHelper::enhanceAllEquipment(id, playerId);
  while (GameDataHelper::trainMeridian(playerId) == GameDataHelper::Training::Trained) {}
}

// One battle on the engine and the result's grants, as the battle and its
// result screen play them.
BattleResult playAndSettle(int levelType, int level, int chapter, int playerId, ResultDice& dice) {
  // Qualified so that the shared function is called, with the line-up added, and not this helper.
  // Only the battle result is kept.
  return sim::playAndSettle(levelType, level, chapter, kLineup, playerId, dice).result;
}

struct Fight {
  bool win = false;
  // False when the challenge was refused. That is not a loss: the caller looks for another session
  // instead of counting a defeat.
  bool started = false;
};

// One main-line fight: the pre-battle screen's stamina, then the battle.
Fight fightMainLine(int level, int playerId, ResultDice& dice) {
  Fight f;
  if (GameDataHelper::startLevelChallenge(LevelType::MainLine, playerId) != GameDataHelper::LevelStart::Started)
    return f;
  f.started = true;
  // Level 15 gives chapter 14 / 15 + 1 = 1, level 16 gives 2.
  f.win = playAndSettle(LevelType::MainLine, level, (level - 1) / 15 + 1, playerId, dice).win;
  return f;
}

// The day's beast fights: each open beast at the hardest difficulty it may
// try, one lower after a fight that leaves the beast standing.
void fightDailyBeasts(int playerId, ResultDice& dice) {
  for (int beast = 1; beast <= GameDataHelper::kDailyBeasts; ++beast) {
    const int cleared = GameDataHelper::dailyClearedCount(beast, playerId);
    // One past what is cleared, up to the top: with 2 cleared, difficulty 3 is tried. The cleared
    // count is read once, so a win in this loop does not move the choice up.
    int selected = std::min(GameDataHelper::kDailyDifficulties, cleared + 1);
    for (;;) {
      const GameDataHelper::DailyPanel panel = GameDataHelper::getDailyPanel(beast, selected, cleared, playerId);
      // A refusal is what normally ends the fights. An unlimited panel is not fought at all, as it
      // offers no such end.
      if (panel.refusal != GameDataHelper::DailyPanel::Refusal::None || panel.unlimited) break;
      // startDailyFight is given no beast, so the current one has to be in this global before the
      // call.
      g_currentrichangflag = beast;
      GameDataHelper::startDailyFight(playerId);
      const BattleResult r =
          playAndSettle(LevelType::Daily, GameDataHelper::dailyLevel(beast, selected), 1, playerId, dice);
      if (r.value < GameDataHelper::kDailyCleared && selected > 1) --selected;
      // A fight the records did not count would be offered again for ever.
      if (GameDataHelper::getDailyPanel(beast, selected, cleared, playerId).used <= panel.used) break;
    }
  }
}

// The level to play and whether it can be played today.
struct NextLevel {
  int level = 0;
  bool exhausted = false;
  bool lockedByPlayerLevel = false;
};

NextLevel nextMainLevel(int playerId) {
  NextLevel n;
  // Once the last level is won this stays at kLastMainLevel, no longer above the last win, and the
  // day's loop takes that as the end of the line.
  n.level = std::min(kLastMainLevel, GameDataHelper::lastWonLevel(LevelType::MainLine, playerId) + 1);
  const int chapter = (n.level - 1) / 15 + 1;
  const GameDataHelper::ChapterList list = GameDataHelper::getChapterList(LevelType::MainLine, playerId);
  for (const GameDataHelper::ChapterRow& row : list.rows) {
    if (row.chapter == chapter) n.lockedByPlayerLevel = row.lock == GameDataHelper::ChapterRow::Lock::PlayerLevel;
  }
  for (const GameDataHelper::MapLevel& l :
       GameDataHelper::getChapterMap(LevelType::MainLine, chapter, playerId).levels) {
    if (l.level == n.level) n.exhausted = l.exhausted;
  }
  return n;
}

// The highest level won with three stars that has sweeps left today.
int bestSweepLevel(int playerId, int upTo) {
  // Chapters run downward and each map is read from its back, so the first match is the highest.
  // An upTo of 20 starts in chapter 2; 0 still starts in chapter 1, as -1 / 15 is 0.
  for (int chapter = (upTo - 1) / 15 + 1; chapter >= 1; --chapter) {
    const GameDataHelper::ChapterMap map = GameDataHelper::getChapterMap(LevelType::MainLine, chapter, playerId);
    for (auto it = map.levels.rbegin(); it != map.levels.rend(); ++it) {
      if (it->level <= upTo && it->sweepable && !it->exhausted) return it->level;
    }
  }
  return 0;
}

}  // namespace

SimReport runPlayerSimulator(int playerId, const SimOptions& options) {
  // This object and the next are named so that they last until the run returns; unnamed
  // temporaries would end on their own line.
  const UnsyncedWrites unsynced;
  const CSVHelper::KeptFiles keptFiles;
  SimReport report;
  // One seed feeds both the result dice and the engine's generator, so a run can be repeated from
  // the same starting data.
  SeededDice dice(options.seed);
  eng::Random::seedAll(options.seed);
  CSVHelper skillCosts;
  skillCosts.openAndResolveFile("SkillLevelUpCost.csv");
  g_currentzhenrong = kLineup;
  takeStartingHeroes(playerId);
  // No next level is ever 0, so the first played day starts its count at 1.
  int lastNext = 0, daysOnLevel = 0;
  for (int day = 1; day <= options.days; ++day) {
    if (!playsOn(day, options.playShare)) {
      // A day off still counts as a day spent on the level: played, off, played without progress
      // gives 1, 2, 3.
      report.days.push_back(dayOff(report, day, ++daysOnLevel));
      continue;
    }
    // The turnover goes before any play, so that the day's fights are counted under the new date.
    GameDataHelper::resetDataRecordToNewDay(playerId, dateOfDay(day));
    takeSignInAndFreeDraw(playerId);
    develop(playerId, skillCosts);
    fightDailyBeasts(playerId, dice);
    develop(playerId, skillCosts);
    SimDay d;
    d.day = day;
    DaySessions sessions(playerId, dateOfDay(day), d.modes, options.otherModes);
    if (options.otherModes) playOtherModes(playerId, dice, d.modes);
    const int wonBefore = GameDataHelper::lastWonLevel(LevelType::MainLine, playerId);
    int lostHere = 0;
    for (;;) {
      const NextLevel next = nextMainLevel(playerId);
      if (next.level <= GameDataHelper::lastWonLevel(LevelType::MainLine, playerId)) break;  // the line is done
      if (next.lockedByPlayerLevel) {
        d.stuck = "chapter locked by player level";
        break;
      }
      if (next.exhausted) {
        d.stuck = "no attempts left";
        break;
      }
      // Losses in a row on one level. With three tries allowed, a win after two losses resets the
      // count and the next level gets three of its own.
      if (lostHere >= options.triesPerDay) {
        d.stuck = "lost " + std::to_string(lostHere) + " times";
        break;
      }
      const Fight f = fightMainLine(next.level, playerId, dice);
      if (!f.started) {
        // A new session means the same level is tried again; the climb ends only when no session
        // is left.
        if (sessions.next()) continue;
        d.stuck = "out of stamina";
        break;
      }
      ++d.fights;
      if (f.win) {
        ++d.wins;
        lostHere = 0;
      } else {
        ++lostHere;
      }
      // Also runs after a loss, so the next try is made with whatever could be spent by then.
      develop(playerId, skillCosts);
      claimDailyQuests(playerId);
    }
    claimCampaignChests(playerId);
    if (options.otherModes) playElite(playerId, dice, d.modes);
    if (options.otherModes) finishCampaignQuests(playerId, dice, d.modes);
    // Claimed a second time to collect today what the elite fights and quests since the first
    // claim have earned.
    claimCampaignChests(playerId);
    develop(playerId, skillCosts);
    if (options.otherModes) sweepEliteForScrolls(playerId, dice, d.modes);
    develop(playerId, skillCosts);
    // The rest of the day's stamina on main-line sweeps: of the levels that
    // drop the gems the equipment grades lack, else of the best cleared one.
    for (;;) {
      int level = mainLevelForGems(kLineup, playerId);
      if (level == 0) level = bestSweepLevel(playerId, GameDataHelper::lastWonLevel(LevelType::MainLine, playerId));
      if (level == 0) break;
      const GameDataHelper::SweepTally t =
          GameDataHelper::computeSweep(ResultKind::MainLineSweep, level, 0, kLineup, dice, playerId);
      if (t.count == 0) break;
      const GameDataHelper::SweepClaim::Outcome claimed = GameDataHelper::claimSweep(t, playerId).outcome;
      // After a new session the level is chosen and the sweep computed afresh; the unclaimed tally
      // is dropped.
      if (claimed == GameDataHelper::SweepClaim::Outcome::ShortOfStamina && sessions.next()) continue;
      if (claimed != GameDataHelper::SweepClaim::Outcome::Claimed) break;
      d.sweeps += t.count;
      develop(playerId, skillCosts);
    }
    claimDailyQuests(playerId);
    develop(playerId, skillCosts);
    d.mainLevel = GameDataHelper::lastWonLevel(LevelType::MainLine, playerId);
    // A reason is kept only for days without progress: a day that wins a level and then runs out
    // of stamina shows none.
    if (d.mainLevel > wonBefore) d.stuck.clear();
    d.playerLevel = playerValue(playerId, "level");
    d.heroes = 0;
    // The comparison adds 1 for a filled position and 0 for a free one.
    for (int id : GameDataHelper::getZhenRongCardIds(kLineup, playerId)) d.heroes += id > 0;
    d.power = GameDataHelper::getTeamZhanLi(kLineup, playerId);
    d.eliteLevel = GameDataHelper::lastWonLevel(LevelType::Elite, playerId);
    d.development = lineupDevelopment(kLineup, playerId);
    d.questPoints = dailyQuestPoints(playerId);
    // The level the player faces next, held at the last one. Both the enemy power and the day
    // count below refer to it.
    const int next = std::min(kLastMainLevel, d.mainLevel + 1);
    d.enemyPower = mainLineEnemyPower(next, kLineup, playerId);
    daysOnLevel = next == lastNext ? daysOnLevel + 1 : 1;
    lastNext = next;
    d.daysOnLevel = daysOnLevel;
    report.days.push_back(d);
  }
  return report;
}

// Days count from 1, so 0 means the level was not reached in the run.
int SimReport::firstDayReaching(int level) const {
  for (const SimDay& d : days) {
    if (d.mainLevel >= level) return d.day;
  }
  return 0;
}

int SimReport::longestStall(int beforeLevel) const {
  int most = 0;
  for (const SimDay& d : days) {
    // mainLevel + 1 is the level being tried. With beforeLevel 31, a day with 29 won counts, as it
    // is trying 30, and a day with 30 won does not.
    if (d.mainLevel + 1 < beforeLevel) most = std::max(most, d.daysOnLevel);
  }
  return most;
}

std::string SimReport::text() const {
  std::string out =
      "day  main-lv  player-lv  heroes     power  enemy-power  fights  win%  sweeps  quest-pts  days-on  elite  "
      "e-fights  e-sweeps  stuck / line-up\n";
  for (const SimDay& d : days) {
    // These widths match the hand-spaced header above, so a column changed here must change there
    // too. The slash before the line-up text appears only when there is a reason to part it from.
    out += core::textf("%3d  %7d  %9d  %6d  %8lld  %11lld  %6d  %3.0f%%  %6d  %9d  %7d  %5d  %3d/%-3d  %8d  %s%s%s\n", d.day,
                       d.mainLevel, d.playerLevel, d.heroes, static_cast<long long>(d.power),
                       static_cast<long long>(d.enemyPower), d.fights, d.winRate() * 100, d.sweeps, d.questPoints,
                       d.daysOnLevel, d.eliteLevel, d.modes.eliteWins, d.modes.eliteFights, d.modes.eliteSweeps, d.stuck.c_str(),
                       d.stuck.empty() ? "" : " / ", d.development.text().c_str());
  }
  return out;
}

std::string SimReport::modesText() const {
  std::vector<ModeTally> tallies;
  for (const SimDay& d : days) tallies.push_back(d.modes);
  // Qualified because the member's own name hides the shared function, which does the layout.
  return sim::modesText(tallies);
}

std::string SimReport::plotData() const {
  // Plotting tools commonly skip a line starting with #, which leaves five plain numbers per day.
  std::string out = "# day main-level power enemy-power elite-level\n";
  for (const SimDay& d : days) {
    out += core::textf("%d %d %lld %lld %d\n", d.day, d.mainLevel, static_cast<long long>(d.power),
                       static_cast<long long>(d.enemyPower), d.eliteLevel);
  }
  return out;
}

}  // namespace sim

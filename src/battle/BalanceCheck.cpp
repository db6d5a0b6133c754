/*
 * Fights each main-line level many times with seeded battles and tabulates the win rates of two
 * line-ups: the bare starting pair and one developed to a level derived from an experience curve.
 * For each level arrange first writes a line-up to the database, then winRate builds both sides
 * once and replays the battle, so that order must hold. The database keeps the last line-up
 * written.
 */
#include "src/battle/BalanceCheck.h"
#include "src/core/GameSchema.h"

#include <algorithm>
#include <string>

#include "engine/base/Random.h"
#include "src/battle/BattleModel.h"
#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

namespace battle {

namespace {

// The two heroes the new-player guide hands out, their stars, and the heroes
// that join as the line-up grows.
constexpr int kStartCards[2] = {17, 2};
// Matched to kStartCards by index: card 17 has 2 stars, card 2 has 3.
constexpr int kStartStars[2] = {2, 3};
constexpr int kJoiners[4] = {1, 5, 9, 13};

void exec(const std::string& sql) { DataBaseHelper::executeStatement(sql); }

std::string where(int playerId, int card) {
  return "playerid=" + std::to_string(playerId) + " and cardid=" + std::to_string(card);
}

// An SQL update changes nothing where no row matches, so the player must already have a row for
// the card in both tables.
void setHero(int playerId, int card, int position, int level, int stars, int grade, int skill, int equip) {
  const std::string w = where(playerId, card);
  exec(std::string("update ") + GameSchema::kCards + " set osts=1, level=" + std::to_string(level) + ", starlevel=" + std::to_string(stars) +
       ", pinjie=" + std::to_string(grade) + ", companyno1=" + std::to_string(position) +
       ", star1level=" + std::to_string(skill) + ", star5level=" + std::to_string(skill) + " where " + w);
  exec(std::string("update ") + GameSchema::kEquipment + " set level=" + std::to_string(equip) + " where " + w);
}

// Puts the player's heroes where the path has them.
void arrange(int playerId, bool developed, int playerLevel) {
  // Every position is cleared first, or joiners seated by an earlier developed pass would stay
  // beside the starting pair.
  exec(std::string("update ") + GameSchema::kCards + " set companyno1=0 where playerid=" + std::to_string(playerId));
  const int p = developed ? playerLevel : 1;
  exec(std::string("update ") + GameSchema::kPlayer + " set level=" + std::to_string(p) +
       ", jingmailevel=" + std::to_string(developed && p >= 15 ? p * 9 / 10 : 0) +
       " where id=" + std::to_string(playerId));
  // All integer steps: at level 40 this gives 1 extra star, grade 35 / 6 + 1 = 6, skill 28 and
  // equipment 40, so the starting pair stands at 3 and 4 stars.
  const int stars = developed ? p / 35 : 0;
  const int grade = developed && p >= 5 ? (p - 5) / 6 + 1 : 0;
  const int skill = developed && p >= 8 ? p * 7 / 10 : 0;
  const int equip = developed && p >= 6 ? p : 0;
  for (int i = 0; i < 2; ++i) setHero(playerId, kStartCards[i], i + 1, p, kStartStars[i] + stars, grade, skill, equip);
  if (!developed) return;
  // The first two seats belong to the starting pair: with 4 seats, cards 1 and 5 take positions 3
  // and 4. Four joiners at most keep the line-up within six.
  const int seats = GameDataHelper::getCanShangZhenShu(playerId);
  for (int i = 0; i + 2 < seats && i < 4; ++i) setHero(playerId, kJoiners[i], i + 3, p, 2 + stars, grade, skill, equip);
}

// The rules' services with the sides built once per level; kills are not
// counted toward the achievements of the scratch player.
class CachedServices : public GameBattleServices {
 public:
  CachedServices(const BattleParams& p, SideSetup mine, SideSetup foes)
      : GameBattleServices(p), mine_(std::move(mine)), foes_(std::move(foes)) {}
  void enemyKilled() override {}
  // Returned by value, so each battle gets its own copy and the next seed starts from the same
  // side.
  SideSetup playerSide() override { return mine_; }
  SideSetup enemySide(int) override { return foes_; }

 private:
  SideSetup mine_, foes_;
};

double winRate(const BattleParams& prm, int seeds) {
  const SideSetup mine = playerSideFor(prm);
  const SideSetup foes = enemySideFor(prm, prm.level);
  CachedServices services(prm, mine, foes);
  int wins = 0;
  for (int s = 0; s < seeds; ++s) {
    // The seed depends on the level and index alone, so a rerun repeats the seeds and both
    // line-ups of a level meet the same ones. Level 12 uses 12000, 12001 and so on; above 1000
    // seeds, neighbouring levels would share some.
    eng::Random::seedAll(static_cast<uint32_t>(prm.level * 1000 + s));
    BattleModel m(sharedSkillBook(), {LevelType::MainLine, prm.level, 1}, &services);
    m.setUpBattleContent();
    m.runUntilIdle();
    wins += m.result().win ? 1 : 0;
  }
  return seeds > 0 ? static_cast<double>(wins) / seeds : 0;
}

}  // namespace

int plausiblePlayerLevel(int mainLineLevel) {
  double exp = 0;
  for (int l = 1; l <= mainLineLevel; ++l) {
    // The factor stays 1 up to level 18, then climbs in a straight line to 3 at level 150. At
    // level 84 it is 2, so that level adds 134 * 2 = 268.
    const double factor = l <= 18 ? 1.0 : std::min(3.0, 1.0 + 2.0 * (l - 18) / (150.0 - 18.0));
    exp += (l + 50) * factor;
  }
  int level = 1;
  // Relies on SumExp rising from row to row, as the first row beyond exp ends the search. The
  // result is one above the last row reached, or 1 if none is.
  for (int row = 1; row < g_playerlevelupexpcsvhelper->getRowLength(); ++row) {
    if (g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(row, "SumExp") > exp) break;
    level = row + 1;
  }
  return level;
}

BalanceReport runBalanceCheck(int playerId, int firstLevel, int lastLevel, int seeds) {
  BalanceReport report;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    BalanceRow row;
    row.level = level;
    BattleParams prm;
    prm.levelType = LevelType::MainLine;
    prm.level = level;
    // Fifteen levels to a chapter: level 15 is still in chapter 1, level 16 opens chapter 2.
    prm.chapter = (level - 1) / 15 + 1;
    prm.playerId = playerId;
    arrange(playerId, false, 1);
    row.startWinRate = winRate(prm, seeds);
    // The developed player has cleared the levels before this one.
    row.playerLevel = plausiblePlayerLevel(level - 1);
    arrange(playerId, true, row.playerLevel);
    // The cap matches arrange, which seats two starters and up to four joiners.
    row.heroes = std::min(6, GameDataHelper::getCanShangZhenShu(playerId));
    row.developedWinRate = winRate(prm, seeds);
    report.rows.push_back(row);
  }
  return report;
}

// Both bounds are included. A rate exactly equal to the limit counts here and not in levelsBelow,
// so no row is counted by both.
int BalanceReport::levelsAtLeast(int a, int b, bool developed, double rate) const {
  int n = 0;
  for (const BalanceRow& r : rows) {
    if (r.level >= a && r.level <= b) n += (developed ? r.developedWinRate : r.startWinRate) >= rate;
  }
  return n;
}

int BalanceReport::levelsBelow(int a, int b, bool developed, double rate) const {
  int n = 0;
  for (const BalanceRow& r : rows) {
    if (r.level >= a && r.level <= b) n += (developed ? r.developedWinRate : r.startWinRate) < rate;
  }
  return n;
}

std::vector<int> BalanceReport::developedDips(double rate) const {
  std::vector<int> out;
  for (const BalanceRow& r : rows) {
    if (r.developedWinRate < rate) out.push_back(r.level);
  }
  return out;
}

std::string BalanceReport::text() const {
  std::string out = "level  player-lv  heroes  start-win  developed-win\n";
  for (const BalanceRow& r : rows) {
    out += core::textf("%5d  %9d  %6d  %8.0f%%  %12.0f%%\n", r.level, r.playerLevel, r.heroes, r.startWinRate * 100,
                       r.developedWinRate * 100);
  }
  // Uses the default rate of 0.5; a level won exactly half the time is not listed.
  const std::vector<int> dips = developedDips();
  if (!dips.empty()) {
    out += "levels the developed path mostly loses:";
    for (int l : dips) out += " " + std::to_string(l);
    out += "\n";
  }
  return out;
}

}  // namespace battle

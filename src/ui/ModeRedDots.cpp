// The red dots of the game modes, daily activities, quests and events, the
// protagonist's head, the line-up and the meridians.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"
#include "src/ui/HeroDots.h"
#include "src/ui/RedDotReads.h"
#include "src/ui/RedDots.h"

using core::textf;
using reddots::counter;
using reddots::held;
using reddots::playerInt;
using reddots::task;

namespace {

// Daily counter kinds these dots read.
namespace Activity {
enum : int {
  FreeDraw = 1,
  ChessReset = 5,
  VipWelfareFirst = 9,  // welfare row r = 0..10 is 9 + r
  MembershipFirst = 24,  // tiers 1..3 are 24..26
  CityDefence = 29,
  MoneyTree = 30,
};
}  // namespace Activity

constexpr int kFreeDrawWaitSeconds = 120;
constexpr int kSectStatusOccupied = 1;

// One rebirth is enough to pass each check made through above(), whatever the level is now.
bool reborn(int playerId) { return playerInt("zhuansheng", playerId) > 0; }

// "Level above n, or reborn".
bool above(int level, int playerId) { return reborn(playerId) || playerInt("level", playerId) > level; }

bool gate(int level, int playerId) { return GameDataHelper::getStatusAccordingToPlayerLevel(level, playerId); }

// A table opened for one call; null (logged) when it is not there.
std::unique_ptr<CSVHelper> openTable(const char* file) {
  auto table = std::make_unique<CSVHelper>();
  // The row count includes the heading row, so fewer than two rows means there is no data.
  if (!table->openAndResolveFile(file) || table->getRowLength() < 2) {
    eng::logTagged(eng::LogLevel::Error, "ui", "%s is missing or empty; its red dot stays off", file);
    return nullptr;
  }
  return table;
}

// The next target of an achievement from its stored one.
int nextTarget(int taskType, int stored) {
  // Types 12, 13, 18 and 24 climb evenly, 10 to 15 to 20, while type 14 more than doubles, 5 to 15
  // to 35. A type not listed keeps its stored target.
  switch (taskType) {
    case 12:
    case 13:
    case 18:
    case 24: return stored + 5;
    case 14: return stored * 2 + 5;
    case 15: return stored + 10;
    case 16: return stored + 500;
    case 17: return stored + 50;
    default: return stored;
  }
}

}  // namespace

bool GameDataHelper::shenshouShoudHasHongDian(int beast, int playerId) {
  static constexpr int kOpensAbove[] = {24, 34, 49, 69};
  // The range check comes first because the beast number indexes the table. Beast 1 opens at level
  // 25, beast 4 at level 70, or at any level after a rebirth.
  if (beast < 1 || beast > 4 || !above(kOpensAbove[beast - 1], playerId)) return false;
  // Each beast owns seven consecutive levels: beast 1 has 1 to 7, beast 2 has 8 to 14.
  const int first = 7 * beast - 6;
  const QueryRows levels = DataBaseHelper::getTableDataInfo(
      GameSchema::kLevels, textf("playerid=%i and leveltype=%i and level>=%i and level<=%i order by id asc", playerId,
                                 LevelType::Daily, first, 7 * beast));
  // id, playerid, level, stargot, leveltype, todaycount, totalcount
  int used = 0;
  bool firstSeen = false;
  int allowed = 0;
  for (const auto& row : levels) {
    // The seven levels share one daily allowance, so their uses are added up, while the allowance
    // is read from the row of the first level alone.
    used += rules::sql::cellInt(row, 5);
    if (!firstSeen && rules::sql::cellInt(row, 2) == first) {
      firstSeen = true;
      allowed = rules::sql::cellInt(row, 6);
    }
  }
  // An allowance of -1 means no limit. Without a row for the first level the allowance stays 0 and
  // the dot is off. With 3 allowed, uses of 1 and 2 on two levels make 3 and turn it off.
  return used < allowed || allowed == -1;
}

bool GameDataHelper::zhenlongQiJuShouldHasHongDian(int playerId) {
  return counter(Activity::ChessReset, playerId).left(true) && above(29, playerId);
}

bool GameDataHelper::dixiachengShouldHasHongDian(int playerId) {
  if (!gate(18, playerId)) return false;
  const int best = playerInt("dixiachengbest", playerId);
  // Goes one city past the best one: with a best of 4, cities 1 to 5 are checked, and one with an
  // attempt left lights the dot.
  const QueryRows cities = DataBaseHelper::getTableDataInfo(
      GameSchema::kLevels, textf("playerid=%i and leveltype=%i and level>=1 and level<=%i order by level asc",
                                 playerId, LevelType::Dungeon, best + 1));
  // id, playerid, level, stargot, leveltype, todaycount, totalcount
  for (const auto& row : cities)
    if (rules::sql::cellInt(row, 5) < rules::sql::cellInt(row, 6)) return true;
  return false;
}

bool GameDataHelper::yitongjianghuShouldHasHongDian(int playerId) {
  // The level gate comes before the table is opened, so a player below it costs no file read.
  if (!gate(60, playerId)) return false;
  const auto sects = openTable("YiTongJiangHuMenPai.csv");
  if (!sects) return false;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kYiTongJiangHu,
                                                          textf("playerid=%i order by level asc", playerId));
  // A sect still to take.
  if (static_cast<int>(rows.size()) < sects->getRowLength() - 1) return true;
  // id, playerid, level, status, starttime, fankangtimes
  for (const auto& row : rows) {
    // Only an occupied sect has a running time to wait out.
    if (rules::sql::cellInt(row, 3) != kSectStatusOccupied) continue;
    const int hours = sects->getIntDataByIDandTitle(rules::sql::cellInt(row, 2), "UpTime");
    const int elapsed = static_cast<int>(std::trunc(TimeHelper::getTimeIntervalFromNow(row.size() > 4 ? row[4] : "")));
    // An UpTime of 8 hours is 28800 seconds. At 28799.6 seconds the elapsed time truncates to
    // 28799 and the dot stays off; at 28800 it lights.
    if (hours * 3600 - elapsed <= 0) return true;
  }
  return false;
}

bool GameDataHelper::shouweixiangyangShouldHasHongDian(int playerId) {
  return counter(Activity::CityDefence, playerId).left(true) && gate(40, playerId);
}

bool GameDataHelper::yaoqianshuShouldHasHongDian(int playerId) {
  return counter(Activity::MoneyTree, playerId).left(true);
}

bool GameDataHelper::freeqiyuShouldHasHongDian(int playerId) {
  const reddots::Counter c = counter(Activity::FreeDraw, playerId);
  if (!c.present) return false;
  const int left = c.total - c.today;
  if (left <= 0) return false;  // the next free draw comes with the new day
  // Nothing drawn today means there is no wait to serve. After that, each draw must be 120 seconds
  // old: at 100 seconds the dot is off, at 120 it is on.
  if (left == c.total) return true;
  return kFreeDrawWaitSeconds - TimeHelper::getTimeIntervalFromNow(c.lastUse) <= 0;
}

int GameDataHelper::getChengJiuTarget(int taskType, int playerId) {
  return nextTarget(taskType, task(taskType, playerId).target);
}

bool GameDataHelper::chengjiurenwuShouldHasHongDian(int taskType, int playerId) {
  const reddots::Task t = task(taskType, playerId);
  // Progress must reach the next target, not the stored one, and exceed what was already rewarded.
  // For type 12 with 10 stored, a finish of 15 lights the dot while the bonus is below 15.
  return t.present && t.finish >= nextTarget(taskType, t.target) && t.bonus < t.finish;
}

bool GameDataHelper::meirirenwuShouldHasHongDian(int taskType, int playerId) {
  const reddots::Task t = task(taskType, playerId);
  // Unlike an achievement, a daily task is measured against its stored target, and the dot goes
  // out once the bonus reaches that target.
  return t.present && t.finish >= t.target && t.bonus < t.target;
}

bool GameDataHelper::xinshoulibaoShouldHasHongDian(int playerId) {
  const reddots::Task t = task(TaskType::NewcomerGift, playerId);
  return t.bonus < t.finish;
}

bool GameDataHelper::yongjiuhuiyuanShouldHasHongDian(int playerId) {
  // The tier steps the membership kind and its daily counter together, so both runs must keep the
  // same order: tier 2 reads counter 26.
  for (int tier = 0; tier < 3; ++tier)
    if (held(ResourceKind::MembershipMonth + tier, playerId) > 0 &&
        counter(Activity::MembershipFirst + tier, playerId).left(false))
      return true;
  return false;
}

bool GameDataHelper::meiriqiandaoShouldHasHongDian(int playerId) {
  const reddots::Task t = task(TaskType::SignInDays, playerId);
  return t.finish > t.bonus;
}

bool GameDataHelper::vipfuliShouldHasHongDian(int playerId) {
  const int vip = held(ResourceKind::VipLevel, playerId);
  // Each VIP level opens its own welfare row on top of the lower ones. VIP 3 checks rows 0 to 3,
  // which are counters 9 to 12; levels above 10 add nothing.
  for (int r = 0; r <= 10 && r <= vip; ++r)
    if (counter(Activity::VipWelfareFirst + r, playerId).left(false)) return true;
  return false;
}

int GameDataHelper::fundProgress(int playerId) {
  const int rebirths = playerInt("zhuansheng", playerId);
  // After a rebirth the level starts to matter no more: two rebirths count as 202.
  const int fundLevel = rebirths >= 1 ? rebirths + 200 : playerInt("level", playerId);
  // Taking the larger value keeps recorded progress from dropping when the current figure is
  // lower.
  return std::max(task(TaskType::Fund, playerId).finish, fundLevel);
}

bool GameDataHelper::yuanbaojijinShouldHasHongDian(int playerId) {
  reddots::Task fund = task(TaskType::Fund, playerId);
  // Changes the local copy only, so that the steps below are compared with progress as it stands
  // now.
  if (fund.present) fund.finish = fundProgress(playerId);
  const auto steps = openTable("JiJinConfig.csv");
  if (!steps || fund.target < 1) return false;  // not held
  for (int row = 1; row <= 11; ++row) {
    const int level = steps->getIntDataByIDandTitle(row, "Level");
    // A step is due when progress has reached it and the bonus mark is still below it. With a
    // finish of 50 and a bonus of 30, a step at 40 lights the dot and one at 30 does not.
    if (fund.finish >= level && fund.bonus < level) return true;
  }
  return false;
}

bool GameDataHelper::richanghuodongShouldHasHongDian(int playerId) {
  return meiriqiandaoShouldHasHongDian(playerId) || vipfuliShouldHasHongDian(playerId) ||
         yuanbaojijinShouldHasHongDian(playerId) || yongjiuhuiyuanShouldHasHongDian(playerId) ||
         xinshoulibaoShouldHasHongDian(playerId);
}

bool GameDataHelper::playerheadShouldHasHongDian(int playerId) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kPlayer, textf("id=%i", playerId));
  if (rows.empty()) return false;
  const auto& row = rows.front();
  const int rebirths = rules::sql::cellInt(row, rules::sql::kPlayerZhuansheng);
  // A rebirth is possible (none after the last: the dot would never clear).
  if (rules::sql::cellInt(row, rules::sql::kPlayerLevel) >= rebirths + 200 && rebirths < rules::kMostRebirths)
    return true;
  const int points = rules::sql::cellInt(row, rules::sql::kPlayerSkillpoint);
  for (int s = 0; s < 5; ++s) {
    // The five skill levels are read as neighbouring columns, so their order in the player row
    // must hold.
    const int level = rules::sql::cellInt(row, rules::sql::kPlayerSkill1level + s);
    // A skill at the top takes no more points, whatever its formula's cost.
    if (level < rules::kTopSectSkillLevel && points >= rules::sectSkillCost(level)) return true;
  }
  return false;
}

bool GameDataHelper::zhenrongShouldHasHongDian(int playerId) {
  const std::vector<int> lineup = getZhenRongCardIds(g_currentzhenrong, playerId);
  reddots::HeroDots heroes(playerId, lineup);  // the line-up's rows read together
  // Entries below 1 are not heroes and are skipped.
  for (int card : lineup)
    if (card >= 1 && heroes.whole(card)) return true;
  // A hero not yet recruited whose fragments pay for it.
  const QueryRows waiting =
      DataBaseHelper::getTableDataInfo(GameSchema::kCards, textf("playerid=%i and osts=0 order by id asc", playerId));
  for (const auto& row : waiting) {
    const int card = rules::sql::cellInt(row, rules::sql::kCardCardid);
    const int colour = g_cardfactorcsvhelper->getIntDataByIDandTitle(card, "CardColorID");
    // The recruiting cost is in row 1 of the star cost table, whose columns are headed by the
    // colour number.
    const int cost = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(1, textf("%i", colour));
    // A cost the table does not give (0) is no recruit for nothing.
    if (cost > 0 && rules::sql::cellInt(row, rules::sql::kCardSuipian) >= cost) return true;
  }
  return false;
}

bool GameDataHelper::tianshuShouldHasHongDian(int playerId) {
  const auto costs = openTable("TianShuXiaoHao.csv");
  if (!costs) return false;
  // The cost row is that of the level to reach, one above the present one.
  const int next = playerInt("jingmailevel", playerId) + 1;
  // Past the last row there is no level to reach, whatever the pieces held.
  if (costs->getDataByIDandTitle(next, "TianCost").empty()) return false;
  const int cost = costs->getIntDataByIDandTitle(next, "TianCost");
  return cost > 0 && held(ResourceKind::BookPieces, playerId) >= cost;
}

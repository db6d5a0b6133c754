/*
 * Decides what each sect offers and stores what the player does with it. A sect's row holds its
 * status, the start of its wait and its revolt count; the configuration table supplies the wait
 * and the loot. The page functions turn those rows into what the map draws, tapSect() chooses the
 * action, and collectSectLoot() pays out and moves the sect on. When its result says the sect
 * revolts, the caller follows with startSectRevolt(), which counts that revolt.
 */
#include "src/trials/SectConquestRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/ConfigTables.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"
#include "src/trials/TrialData.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr const char* kSectTable = "YiTongJiangHuMenPai.csv";

struct SectRecord {
  int status = SectStatus::None;
  std::string start;
  int revolts = 0;
};

std::string sectCondition(int sect, int playerId) { return textf("playerid=%i and level=%i", playerId, sect); }

SectRecord sectRecord(int sect, int playerId) {
  const std::string c = sectCondition(sect, playerId);
  return {DataBaseHelper::getCellIntDataByConditionString(GameSchema::kYiTongJiangHu, "status", c),
          DataBaseHelper::getCellDataByConditionString(GameSchema::kYiTongJiangHu, "starttime", c),
          DataBaseHelper::getCellIntDataByConditionString(GameSchema::kYiTongJiangHu, "fankangtimes", c)};
}

int elapsedSince(const std::string& start) {
  return static_cast<int>(std::trunc(TimeHelper::getTimeIntervalFromNow(start)));
}

int remainingOf(int sect, const SectRecord& r, const CSVHelper* table, bool halved) {
  // Without the table the wait is read as 0, which sectLootWaitHours() raises to one hour.
  const int upTime = table ? table->getIntDataByIDandTitle(sect, "UpTime") : 0;
  return sectLootRemaining(sectLootWaitHours(sect, upTime, r.revolts, halved), elapsedSince(r.start));
}

int tableCount(const CSVHelper* table, int sect, const char* column) {
  return table ? table->getIntDataByIDandTitle(sect, column) : 0;
}

}  // namespace

// Taking 1 off first keeps the last sect of a page on it: sect 10 gives page 1, sect 11 page 2 and
// sect 50 page 5.
int sectPage(int sect) { return (sect - 1) / kSectsPerPage + 1; }

int clampSectPage(int page) { return std::clamp(page, 1, kSectPages); }

int sectLootWaitHours(int sect, int upTimeHours, int revolts, bool halved) {
  int hours = upTimeHours;
  // The cast drops the half hour: 5 hours become 2. One hour would become 0, which the minimum
  // below lifts back to 1.
  if (halved && sect <= kLimitedRevoltSects && revolts >= kLastRevolt) hours = static_cast<int>(hours * 0.5);
  return std::max(hours, 1);
}

int sectLootRemaining(int waitHours, int elapsedSeconds) { return waitHours * 3600 - elapsedSeconds; }

std::string sectLootWaitText(int remaining) {
  if (remaining <= 0) return "点击收获战利品";
  const int hours = remaining / 3600;
  // Seconds left over are dropped: 7325 gives 2 hours and 2 minutes.
  const int minutes = (remaining - hours * 3600) / 60;
  if (hours != 0) return textf("%i小时%i分钟后可收战利品", hours, minutes);
  // Covers 0 as well as 1, so the last 59 seconds do not read as 0 minutes.
  if (minutes <= 1) return "1分钟后可收战利品";
  return textf("%i分钟后可收战利品", minutes);
}

int sectFortuneCopies(int roll) {
  // Over rolls of 1 to 100 the chances are 45% for none, 30% for one, 15% for two and 10% for
  // three.
  if (roll <= 45) return 0;
  if (roll <= 75) return 1;
  if (roll <= 90) return 2;
  return 3;
}

std::string SectView::label() const { return textf("%i.", sect) + name; }

int sectOpeningPage(int playerId) {
  const QueryRows rows =
      DataBaseHelper::getTableDataInfo(GameSchema::kYiTongJiangHu, textf("playerid=%i order by level asc", playerId));
  const auto table = trials::openTable(kSectTable);
  // id, playerid, level, status, starttime, fankangtimes
  for (const auto& row : rows) {
    const int sect = rules::sql::cellInt(row, 2);
    const SectRecord r{rules::sql::cellInt(row, 3), row.size() > 4 ? row[4] : "", rules::sql::cellInt(row, 5)};
    // Rows come in ascending order of sect, so the first match is the lowest one due. Passing
    // false asks for the unhalved wait, unlike the map and the collection, so a sect that is due
    // only by its halved wait does not change the opening page.
    if (r.status == SectStatus::Occupied && remainingOf(sect, r, table.get(), false) <= 0)
      return clampSectPage(sectPage(sect));
  }
  // The row count stands for the sects reached so far, which relies on rows having no gaps: 9 rows
  // give page 1, 10 rows give page 2, and 50 rows would give 6, which is clamped to 5.
  return clampSectPage(static_cast<int>(rows.size()) / kSectsPerPage + 1);
}

std::vector<SectView> getSectPage(int page, int playerId) {
  page = clampSectPage(page);
  const auto table = trials::openTable(kSectTable);
  const int first = (page - 1) * kSectsPerPage + 1;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kYiTongJiangHu,
      textf("playerid=%i and level>=%i and level<=%i order by level asc", playerId, first, first + kSectsPerPage - 1));
  std::vector<SectView> sects;
  // Every sect of the page gets an entry first, so those without a row still appear, with status
  // None.
  for (int n = first; n < first + kSectsPerPage; ++n) {
    SectView v;
    v.sect = n;
    v.name = table ? table->getDataByIDandTitle(n, "MenName") : "";
    sects.push_back(v);
  }
  for (const auto& row : rows) {
    const int n = rules::sql::cellInt(row, 2);
    // The index below is n - first, so a row outside the page must not get past this test.
    if (n < first || n >= first + kSectsPerPage) continue;
    SectView& v = sects[static_cast<size_t>(n - first)];
    const SectRecord r{rules::sql::cellInt(row, 3), row.size() > 4 ? row[4] : "", rules::sql::cellInt(row, 5)};
    v.status = r.status;
    v.revolts = r.revolts;
    if (r.status == SectStatus::Occupied) v.remaining = remainingOf(n, r, table.get(), true);
  }
  return sects;
}

SectTap tapSect(int sect, int playerId) {
  // A taken sect answers CollectLoot even while its wait is running; collectSectLoot() is what
  // checks the time.
  if (sectRecord(sect, playerId).status == SectStatus::Occupied) return SectTap::CollectLoot;
  // Only a previous sect with status None blocks the way. One that is revolting has been taken
  // before and lets the player pass.
  if (sect > 1 && sectRecord(sect - 1, playerId).status == SectStatus::None) return SectTap::AttackPreviousFirst;
  return SectTap::PreBattle;
}

LootResult collectSectLoot(int sect, int playerId) {
  LootResult out;
  const SectRecord r = sectRecord(sect, playerId);
  if (r.status != SectStatus::Occupied) return {LootOutcome::NotOccupied, {}, false};
  const auto table = trials::openTable(kSectTable);
  // Both refusals return before the transaction opens, so nothing has been written by then. The
  // wait uses the same halving as getSectPage(), so a sect drawn as due can be collected.
  if (remainingOf(sect, r, table.get(), true) >= 1) return {LootOutcome::TooEarly, {}, false};

  const auto grant = [&](int kind, int level, int count) {
    // The pop-up lists what was stored, not what was asked for, since the two can differ when a
    // cap applies.
    const StoredGrant stored = grantCounted(kind, level, count, playerId);
    if (stored.capped) out.capped = true;
    if (stored.count > 0) out.rewards.push_back({kind, level, stored.count});
  };
  // The grants, the fortune and the sect's new state are all written between here and commit().
  DataBaseHelper::ScopedTransaction tx;
  grant(ResourceKind::FortunePoints, 0, tableCount(table.get(), sect, "QiYuan"));
  const StrZhanLiPinData silver = getYinLiangZhanLiPin(sect, LevelType::SectConquest, true, playerId);
  grant(ResourceKind::Silver, 0, silver.baseCount + silver.menpaiBonus + silver.xiakeBonus);
  const struct {
    const char* column;
    int kind, level;
  } kLoot[] = {{"SanjijingyandanNum", ResourceKind::ExpPill, 3},
               {"YuanBao", ResourceKind::Yuanbao, 0},
               {"ShengjiedanNum", ResourceKind::GradePill, 0},
               {"WanNengSuiPian", ResourceKind::UniversalFragment, 0}};
  for (const auto& loot : kLoot) {
    const int c = tableCount(table.get(), sect, loot.column);
    if (c >= 1) grant(loot.kind, loot.level, c);
  }

  // Rolled before the set is opened, so the roll is spent even when no fortune can be given.
  const int copies = sectFortuneCopies(eng::random(1, 100));
  // A missing or empty set, or a row without a fortune id, gives no fortune.
  int fortune = 0;
  // openTable() returns null for fewer than two rows, which keeps the upper bound of the random
  // row at 1 or more.
  if (const auto set = trials::openTable(qiYuanSetFileName(sectPage(sect))))
    fortune = set->getIntDataByIDandTitle(eng::random(1, set->getRowLength() - 1), kQiYuanSetTitle);
  if (copies >= 1 && fortune > 0) {
    playerGetQiYuan(fortune, copies, 1, playerId);
    out.rewards.push_back({ResourceKind::Fortune, fortune, copies});
  }

  const std::string now = TimeHelper::getnowtimeToStringEX();
  // Sect 12 with 17 revolts still revolts and, once counted, stands at 18; its later collections
  // only restart the wait. Sects 41 to 50 revolt after every collection.
  out.revolts = !(sect <= kLimitedRevoltSects && r.revolts >= kLastRevolt);
  if (out.revolts) {
    YiTongJiangHuLevelRecordStatusUpdate(sect, SectStatus::Revolting, now, playerId);
  } else {
    // Only the start time changes, so the sect stays Occupied and its next wait begins now.
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kYiTongJiangHu, "starttime",
                                                     DataBaseHelper::quoted(now), sectCondition(sect, playerId));
  }
  // A fresh result is returned so that rewards gathered in `out` are not shown for a failed save.
  if (!tx.commit()) return {LootOutcome::NotSaved, {}, false};
  return out;
}

RevoltStart startSectRevolt(int sect, int playerId) {
  RevoltStart s;
  // The count is read, raised and written back, so this must run once per announced revolt; a
  // second call would count another.
  s.revolt = sectRecord(sect, playerId).revolts + 1;
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kYiTongJiangHu, "fankangtimes", textf("%i", s.revolt),
                                                   sectCondition(sect, playerId));
  s.banner = s.revolt == kLastRevolt && sect <= kLimitedRevoltSects ? "最后的反抗，成王败寇"
                                                                    : textf("门派第%i次反抗", s.revolt);
  return s;
}

}  // namespace GameDataHelper

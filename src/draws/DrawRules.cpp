/*
 * Carries out a hero draw from the first check to the stored result. startDraw() tests the free
 * use or the yuanbao, loads the pool and rolls every result in memory; then it charges, counts and
 * grants inside one transaction, so that these are stored together or not at all. The day's
 * yuanbao draw counts live in the settings and are raised only after the commit.
 * takeGuidedFirstDraw() is a path of its own, with a fixed hero and no roll.
 */
#include "src/draws/DrawRules.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GuideRules.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kFreeDraws = 1;        // ActivityType of the free draws
constexpr int kGuideFirstDraw = 11;  // the guide whose step makes the first draw
constexpr int kDrawAchievement = 17;
constexpr int kSingleDrawQuest = 8;
constexpr int kTenFoldDrawQuest = 10;

// One band of rolls and what each draw gives for it.
struct PrizeBand {
  // Highest roll of the band, itself included. The band starts one past the row before: 17
  // followed by 19 makes the second band 18 and 19, two rolls in a hundred.
  int upTo;
  DrawPrize free, single, tenFold;
};

// The values stand in the order stars, kind, level, count. A hero has only stars, goods have 0
// stars.
constexpr DrawPrize hero(int stars) { return {stars, 0, 0, 0}; }
constexpr DrawPrize goods(int kind, int level, int count) { return {0, kind, level, count}; }
constexpr DrawPrize kGradePills20 = goods(ResourceKind::GradePill, 0, 20);
constexpr DrawPrize kGradePills50 = goods(ResourceKind::GradePill, 0, 50);
constexpr DrawPrize kSilver5000 = goods(ResourceKind::Silver, 0, 5000);
constexpr DrawPrize kSilver8000 = goods(ResourceKind::Silver, 0, 8000);
constexpr DrawPrize pills(int level, int count) { return goods(ResourceKind::ExpPill, level, count); }

// Rows must rise by `upTo`, as the first match wins, and the last must reach 100, or the fallback
// in drawPrizeForRoll() would call itself without end. A roll of 28 gives a three-star hero in the
// yuanbao draws but 20 grade pills in the free one. Rolls 1 to 29 are heroes for yuanbao, 1 to 19
// for free.
const PrizeBand kPrizes[] = {
    {17, hero(1), hero(1), hero(1)},
    {19, hero(2), hero(1), hero(1)},
    {26, kGradePills20, hero(2), hero(2)},
    {29, kGradePills20, hero(3), hero(3)},
    {39, kSilver5000, kGradePills50, kGradePills50},
    {59, kSilver5000, kSilver8000, kSilver8000},
    {69, pills(1, 2), kSilver8000, kSilver8000},
    {79, pills(1, 2), pills(1, 5), pills(1, 5)},
    {84, pills(2, 2), pills(1, 5), pills(1, 5)},
    {89, pills(2, 2), pills(2, 5), pills(2, 5)},
    {94, goods(ResourceKind::Yuanbao, 0, 50), pills(2, 5), pills(2, 5)},
    {100, goods(ResourceKind::Yuanbao, 0, 50), pills(2, 5), pills(3, 5)},
};

int resultCount(int drawKind) { return drawKind == DrawKind::TenFold ? 10 : 1; }

int price(int drawKind) {
  if (drawKind == DrawKind::TenFold) return kTenFoldPrice;
  return drawKind == DrawKind::Single ? kSinglePrice : 0;
}

int64_t yuanbao(int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::Yuanbao));
}

std::string freeCounterCondition(int playerId) { return textf("playerid=%i and type=%i", playerId, kFreeDraws); }

// The day's yuanbao draw counts, kept in the settings beside the database.
const char* drawCountKey(int drawKind) {
  // Every kind but the ten-fold gets the single draw's key, so callers must keep free draws away,
  // as startDraw() does.
  return drawKind == DrawKind::TenFold ? SettingsKeys::kTenfoldDrawsToday : SettingsKeys::kSingleDrawsToday;
}

// What the reveal shows of a hero beside its stars.
void describeHero(DrawResult& r, int playerId) {
  r.name = g_cardfactorcsvhelper->getDataByIDandTitle(r.cardId, "CardName");
  r.grade = DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kCards, "pinjie", textf("playerid=%i and cardid=%i", playerId, r.cardId));
}

// Grants one result and records what became of a hero, or what the stock
// took of goods (the yuanbao cap may keep part).
void grant(DrawResult& r, int playerId, bool& capped) {
  if (!r.isHero()) {
    const StoredGrant stored = grantCounted(r.kind, r.level, r.count, playerId);
    if (stored.capped) capped = true;
    // The stored amount replaces the rolled one, so the result shows what the player really
    // received.
    r.count = stored.count;
    return;
  }
  // Runs before playerGetCard(), so the grade is the one stored before this grant.
  describeHero(r, playerId);
  r.alreadyOwned = playerGetCard(r.cardId, r.stars, playerId);
  if (r.alreadyOwned) {
    const int grade = g_cardfactorcsvhelper->getIntDataByIDandTitle(r.cardId, "CardColorID");
    // The row is the number of stars and the column is titled with the hero's CardColorID as text.
    // The figure is only noted in the result here.
    r.fragments = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(r.stars, textf("%i", grade));
  }
}

// The charge, the free use and the counts of a draw that is going ahead.
void chargeAndCount(int drawKind, int playerId) {
  if (drawKind == DrawKind::Free) {
    const std::string cond = freeCounterCondition(playerId);
    const int used = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "todaycount", cond);
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount", textf("%i", used + 1),
                                                     cond);
    // getFreeDrawState() measures the wait for the next free draw from this moment.
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "lastgettime",
                                                     DataBaseHelper::quoted(TimeHelper::getnowtimeToStringEX()),
                                                     cond);
  } else {
    // The price goes in as a negative amount, which takes it from the stock.
    playerGetResource(ResourceKind::Yuanbao, 0, -price(drawKind), playerId);
  }
  // A free draw counts for the single-draw quest too. A ten-fold draw adds one to its quest but
  // ten to the achievement.
  addOneTimeForMeiRiRenWu(drawKind == DrawKind::TenFold ? kTenFoldDrawQuest : kSingleDrawQuest, playerId);
  for (int i = 0; i < resultCount(drawKind); ++i) addOneTimeForChengJiuRenWu(kDrawAchievement, 0, playerId);
}

}  // namespace

DrawPrize drawPrizeForRoll(int drawKind, int roll) {
  for (const PrizeBand& band : kPrizes) {
    if (roll > band.upTo) continue;
    if (drawKind == DrawKind::Free) return band.free;
    return drawKind == DrawKind::TenFold ? band.tenFold : band.single;
  }
  // A roll above 100 is treated as 100.
  return drawPrizeForRoll(drawKind, 100);
}

std::vector<DrawResult> rollDrawResults(int drawKind, const std::vector<int>& pool) {
  std::vector<DrawResult> results;
  if (pool.empty()) return results;
  const int n = static_cast<int>(pool.size());
  const auto pick = [&] {
    // The correction keeps the index within 0 to n - 1 even if the remainder is negative.
    const long v = eng::lrand48() % n;
    return pool[static_cast<size_t>(v < 0 ? v + n : v)];
  };
  const int total = resultCount(drawKind);
  bool threeStars = false;
  for (int left = total - 1; left >= 0; --left) {
    DrawPrize prize = drawPrizeForRoll(drawKind, eng::random(1, 100));
    // Ten draws hold at least one three-star hero: when the first nine had none, the tenth becomes
    // one whatever it rolled. The test for the draw kind is needed because a single draw also has
    // `left` at 0.
    if (drawKind == DrawKind::TenFold && left == 0 && !threeStars) prize = hero(3);
    DrawResult r;
    if (prize.isHero()) {
      r.cardId = pick();
      r.stars = prize.stars;
      if (prize.stars == 3) threeStars = true;
    } else {
      r.kind = prize.kind;
      r.level = prize.level;
      r.count = prize.count;
    }
    results.push_back(r);
  }
  return results;
}

FreeDrawState getFreeDrawState(int playerId) {
  FreeDrawState s;
  // With several matching rows, the one with the lowest id counts.
  const QueryRows rows =
      DataBaseHelper::getTableDataInfo(GameSchema::kDailyCounters, freeCounterCondition(playerId) + " order by id");
  if (rows.empty()) {
    s.wait = static_cast<int64_t>(TimeHelper::getTodayRemainTimeFromNow());
    return s;
  }
  // id, playerid, type, todaycount, totalcount, lastgettime
  const std::vector<std::string>& row = rows.front();
  // Columns are taken by position, so the table's column order matters here. A row that is too
  // short reads as 0.
  const int used = row.size() > 3 ? std::atoi(row[3].c_str()) : 0;
  s.allowance = row.size() > 4 ? std::atoi(row[4].c_str()) : 0;
  s.left = s.allowance - used;
  const std::string last = row.size() > 5 ? row[5] : "";
  if (s.left <= 0) {
    s.wait = static_cast<int64_t>(TimeHelper::getTodayRemainTimeFromNow());
  } else if (s.left >= s.allowance) {
    s.wait = 0;  // the first free draw of a day never waits
  } else {
    // With 5 allowed, 2 used and the last one taken 100 seconds ago, 3 are left and the wait is
    // kFreeDrawWait - 100. It falls to 0 or below once the time has passed.
    s.wait = kFreeDrawWait - static_cast<int64_t>(TimeHelper::getTimeIntervalFromNow(last));
  }
  return s;
}

std::string freeDrawCountdownText(int64_t wait) {
  if (wait <= 0) return "";
  // Whole days are dropped. 3725 seconds read as 1 hour 2 minutes, 125 seconds as 2 minutes 5
  // seconds.
  const int64_t inDay = wait % 86400;
  const int h = static_cast<int>(inDay / 3600);
  const int m = static_cast<int>(inDay % 3600 / 60);
  const int s = static_cast<int>(inDay % 60);
  if (h >= 1) return textf("%i小时%i分钟后免费", h, m);
  return textf("%i分钟%i秒后免费", m, s);
}

DrawTabFigures getDrawTabFigures(int playerId) {
  DrawTabFigures f;
  f.tenFoldCountLine = kDrawCountLine - getTodayDrawCount(drawCountKey(DrawKind::TenFold), playerId);
  f.singleCountLine = kDrawCountLine - getTodayDrawCount(drawCountKey(DrawKind::Single), playerId);
  f.free = getFreeDrawState(playerId);
  return f;
}

DrawOutcome startDraw(int drawKind, int playerId) {
  DrawOutcome out;
  if (drawKind == DrawKind::Free) {
    if (!getFreeDrawState(playerId).available()) {
      out.outcome = DrawStart::FreeNotReady;
      return out;
    }
  } else if (drawKind == DrawKind::TenFold || drawKind == DrawKind::Single) {
    if (yuanbao(playerId) < price(drawKind)) {
      out.outcome = DrawStart::NotEnoughYuanbao;
      return out;
    }
  } else {
    // A value that is no known draw kind is reported as an empty pool, before anything is read or
    // charged.
    out.outcome = DrawStart::EmptyPool;
    return out;
  }
  // Loaded ahead of the transaction, so an empty pool ends the draw before it costs anything.
  const std::vector<int> pool = getDrawPool(drawKind);
  if (pool.empty()) {
    out.outcome = DrawStart::EmptyPool;
    return out;
  }
  out.results = rollDrawResults(drawKind, pool);

  DataBaseHelper::ScopedTransaction tx;
  chargeAndCount(drawKind, playerId);
  for (DrawResult& r : out.results) grant(r, playerId, out.capped);
  if (!tx.commit()) {
    out.outcome = DrawStart::NotSaved;
    // Emptied so that the caller cannot reveal prizes that were not stored.
    out.results.clear();
    return out;
  }
  // The settings are not part of the transaction. Raised any earlier, the count would also include
  // a draw whose save was refused.
  if (drawKind != DrawKind::Free) addTodayDrawCount(drawCountKey(drawKind), playerId);
  return out;
}

DrawOutcome takeGuidedFirstDraw(int playerId) {
  DrawOutcome out;
  if (isGuideFinished(kGuideFirstDraw)) {
    out.outcome = DrawStart::GuideOver;
    return out;
  }
  // The return value is not what decides; the marker checked next is.
  grantGuidedDrawHero(playerId);
  // Given now or before: its marker says so; without it nothing was stored.
  if (!isGuideFinished(GuideMarker::DrawnHero)) {
    out.outcome = DrawStart::NotSaved;
    return out;
  }
  DrawResult r;
  r.cardId = kGuidedDrawCard;
  r.stars = kGuidedDrawStars;
  // The grade is read after the grant here, unlike in grant(). The ownership and fragment fields
  // keep their initial values.
  describeHero(r, playerId);
  out.results.push_back(r);
  return out;
}

}  // namespace GameDataHelper

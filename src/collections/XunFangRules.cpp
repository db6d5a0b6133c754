/*
 * Runs the seeks, which spend fortune points and silver or yuanbao on a random fortune for a
 * temporary bag, and empties that bag by moving or merging its contents. seekOnce and
 * seekByYuanbao test the refusals and roll the next head; settle then rolls the outcome and writes
 * it as one unit. The current head belongs to the caller and is passed by reference, moving on
 * only after a commit. pickUpSeekBag and devourSeekBag read the whole bag first and write their
 * changes in one transaction.
 */
#include "src/collections/XunFangRules.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;
using namespace collections;

namespace GameDataHelper {

namespace {

// clang-format off
const SeekHead kHeads[] = {
    // card  cost    label  moveOn  to  fail  refund  colour bands
    {3,     50000,   5,     30,     2,  40,   40000,  {{70, 1}, {95, 2}, {100, 3}}},
    {1,     100000,  10,    20,     3,  37,   80000,  {{57, 1}, {82, 2}, {97, 3}, {100, 4}}},
    {60,    200000,  20,    30,     4,  34,   160000, {{44, 1}, {59, 2}, {89, 3}, {99, 4}, {100, 5}}},
    {68,    300000,  30,    50,     5,  25,   240000, {{35, 2}, {75, 3}, {95, 4}, {100, 5}}},
    {72,    500000,  50,    60,     1,  15,   400000, {{45, 3}, {85, 4}, {100, 5}}},
    {0,     300,     0,     60,     1,  15,   240,    {{45, 3}, {85, 4}, {100, 5}}},
};
// clang-format on

std::string bagCondition(int playerId) { return textf("playerid=%i", playerId); }

int bagCount(int playerId) {
  return DataBaseHelper::getRowCountByConditionString(GameSchema::kQiYuanTemp, bagCondition(playerId));
}

// Row 0 is not a fortune; ids start at 1, as in pickFortuneOfColour.
bool hasAnyFortune() { return g_qiyuanbasecsvhelper->getRowLength() > 1; }

std::string lli(int64_t v) { return textf("%lli", static_cast<long long>(v)); }

// A seek that goes ahead at the odds of row `oddsRow`: the charge in `currency`, then the refund of a
// failure or the fortune found, as one unit; `head` takes `nextHead` once
// the unit is kept.
SeekResult settle(int oddsRow, int currency, int& head, int nextHead, int playerId) {
  const SeekHead& odds = seekHead(oddsRow);
  SeekResult r;
  // One roll decides both failure and colour, the bands starting where failure ends. On head 1, 1
  // to 40 fails, 41 to 70 gives colour 1, 71 to 95 colour 2 and 96 to 100 colour 3.
  const int roll = eng::random(1, 100);
  if (roll <= odds.failAtMost) {
    r.outcome = Seek::Failed;
    r.refund = odds.refund;
  } else {
    r.colour = seekColourForRoll(oddsRow, roll);
    r.fortuneId = pickFortuneOfColour(r.colour);
  }
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::FortunePoints, 0, -kSeekPoints, playerId);
  // The full cost is charged and a failure's refund is paid back separately: a failed seek on head
  // 1 costs 50000 and returns 40000, so 10000 net.
  playerGetResource(currency, 0, -odds.cost, playerId);
  if (r.outcome == Seek::Failed) {
    playerGetResource(currency, 0, r.refund, playerId);
  } else {
    // The fortune's worth is its level-1 experience in its colour.
    const int colour = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(r.fortuneId, "QiColor");
    const int64_t worth = FortuneNeeds().at(1, colour);
    DataBaseHelper::insertData(GameSchema::kQiYuanTemp, "playerid,qiyuanid,level,hasexp,sumexp,color,cardid",
                               textf("%i,%i,1,0,%lli,%i,0", playerId, r.fortuneId, static_cast<long long>(worth),
                                     colour));
  }
  if (!tx.commit()) return {Seek::NotSaved};
  // Reached only after the commit, so a seek that was not saved leaves the head where it was.
  head = nextHead;
  return r;
}

}  // namespace

// Heads count from 1 while the table counts from 0. A number outside the range reads the first row
// instead of running off the table.
const SeekHead& seekHead(int head) { return kHeads[head >= 1 && head <= kShortcutHead ? head - 1 : 0]; }

int seekColourForRoll(int head, int roll) {
  const SeekHead& h = seekHead(head);
  // The bands must stand in rising order, as the first one that reaches the roll wins. On head 4 a
  // roll of 60 passes the band up to 35 and stops at the one up to 75, colour 3.
  for (const ColourBand& b : h.bands) {
    if (roll <= b.upTo) return b.colour;
  }
  return h.bands.back().colour;
}

// Looks for the wanted colour first, then one step lower, one step higher, two steps lower and so
// on: colour 3 tries 3, 2, 4, 1, 5. Returns 0 if no row has a colour within reach, which is why
// the seeks check hasAnyFortune beforehand.
int pickFortuneOfColour(int colour) {
  const CSVHelper& table = *g_qiyuanbasecsvhelper;
  for (int distance = 0; distance <= ItemColour::Red; ++distance) {
    for (int c : {colour - distance, colour + distance}) {
      std::vector<int> ids;
      for (int id = 1; id < table.getRowLength(); ++id) {
        if (table.getIntDataByIDandTitle(id, "QiColor") == c) ids.push_back(id);
      }
      if (!ids.empty()) return ids[static_cast<size_t>(eng::random(0, static_cast<int>(ids.size()) - 1))];
      // At distance 0 both entries are the same colour, so the second need not be searched.
      if (distance == 0) break;
    }
  }
  return 0;
}

SeekView getSeekView(int playerId) {
  SeekView v;
  v.bag = fortuneRows(GameSchema::kQiYuanTemp, bagCondition(playerId) + " order by id limit 24");
  v.points = held(ResourceKind::FortunePoints, playerId);
  return v;
}

SeekResult seekOnce(int& head, int playerId) {
  // Keeps silver seeks on the five ordinary heads, away from the yuanbao row. The correction
  // reaches the caller's head even when the seek is then refused.
  if (head < 1 || head > 5) head = 1;
  const SeekHead& odds = seekHead(head);
  if (bagCount(playerId) >= kSeekBagSize) return {Seek::BagFull};
  if (held(ResourceKind::FortunePoints, playerId) < kSeekPoints) return {Seek::NotEnoughPoints};
  if (held(ResourceKind::Silver, playerId) < odds.cost) return {Seek::NotEnoughSilver};
  if (!hasAnyFortune()) return {Seek::NoFortune};
  // A roll of its own, separate from the outcome, so the head can move on after a failed seek too.
  // On head 2 a roll up to 20 leads to head 3; a higher one stays.
  const int next = eng::random(1, 100) <= odds.moveOnAtMost ? odds.moveTo : head;
  return settle(head, ResourceKind::Silver, head, next, playerId);
}

std::vector<SeekResult> seekTenTimes(int& head, int playerId) {
  std::vector<SeekResult> out;
  // The run works on a copy, so the caller's head stays put if the outer commit fails. Each seek
  // starts from the head the previous one left, with that head's cost and odds.
  int at = head;
  DataBaseHelper::ScopedTransaction tx;
  for (int i = 0; i < 10; ++i) {
    out.push_back(seekOnce(at, playerId));
    // The first seek that was not charged ends the run but stays last in the list, telling the
    // caller why it stopped.
    if (!out.back().charged()) break;
  }
  if (!tx.commit()) return {SeekResult{Seek::NotSaved}};
  head = at;
  return out;
}

SeekResult seekByYuanbao(int& head, int playerId) {
  const SeekHead& odds = seekHead(kShortcutHead);
  if (bagCount(playerId) >= kSeekBagSize) return {Seek::BagFull};
  if (held(ResourceKind::VipLevel, playerId) < kShortcutVip) return {Seek::VipTooLow};
  if (held(ResourceKind::FortunePoints, playerId) < kSeekPoints) return {Seek::NotEnoughPoints};
  if (held(ResourceKind::Yuanbao, playerId) < odds.cost) return {Seek::NotEnoughYuanbao};
  if (!hasAnyFortune()) return {Seek::NoFortune};
  // The head held before plays no part: a roll up to 60 sends it to 1, any other to 5.
  const int next = eng::random(1, 100) <= odds.moveOnAtMost ? odds.moveTo : 5;
  return settle(kShortcutHead, ResourceKind::Yuanbao, head, next, playerId);
}

PickUpResult pickUpSeekBag(int playerId) {
  const std::vector<FortuneRow> bag = fortuneRows(GameSchema::kQiYuanTemp, bagCondition(playerId) + " order by id");
  if (bag.empty()) return {BagMove::Empty};
  std::vector<std::string> statements;
  for (const FortuneRow& f : bag) {
    statements.push_back(textf(
        "insert into TQiYuan (playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos) "
        "values (%i,%i,%i,%lli,%lli,%i,0,0);",
        playerId, f.qiyuanId, f.level, static_cast<long long>(f.hasExp), static_cast<long long>(f.sumExp), f.colour));
  }
  // The delete follows the inserts in the same transaction, so the fortunes cannot end up in both
  // tables or in neither. It covers the player's whole bag, matching the unlimited read above.
  statements.push_back(textf("delete from TQiYuanTemp where playerid=%i;", playerId));
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::operateDataBaseByTransition(statements);
  if (!tx.commit()) return {BagMove::NotSaved};
  PickUpResult r;
  r.count = static_cast<int>(bag.size());
  return r;
}

DevourResult devourSeekBag(int playerId) {
  const std::vector<FortuneRow> bag = fortuneRows(GameSchema::kQiYuanTemp, bagCondition(playerId) + " order by id");
  if (bag.empty()) return {BagMove::Empty};
  const FortuneRow* target = &bag.front();
  for (const FortuneRow& f : bag) {
    // The strict comparison keeps the earliest row when several share the highest fortune id.
    if (f.qiyuanId > target->qiyuanId) target = &f;
  }
  const FortuneNeeds needs;
  // The experience the target can still take before reaching the top level's total for its colour.
  const int64_t room = needs.at(kMostFortuneLevel, target->colour) - target->sumExp;
  DevourResult r;
  std::vector<std::string> statements;
  for (const FortuneRow& f : bag) {
    // Compares addresses, so other copies of the target's fortune are still consumed. Red ones are
    // spared, though a red one may itself be the target.
    if (&f == target || f.colour == ItemColour::Red) continue;
    const int64_t worth = f.sumExp > 0 ? f.sumExp : 0;
    // The fortune that would fill the room stays, and the walk ends there.
    if (r.gained + worth >= room) break;
    statements.push_back(textf("delete from TQiYuanTemp where id=%i;", f.id));
    r.gained += worth;
    ++r.devoured;
  }
  int level = target->level;
  // Levels are bought from hasexp plus the gain, while sumexp below grows by the gain alone and
  // keeps the total.
  int64_t exp = target->hasExp + r.gained;
  raiseFortune(needs, target->colour, level, exp);
  r.newLevel = level;
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::operateDataBaseByTransition(statements);
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kQiYuanTemp, target->id, "level", textf("%i", level));
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kQiYuanTemp, target->id, "hasexp", lli(exp));
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kQiYuanTemp, target->id, "sumexp",
                                               lli(target->sumExp + r.gained));
  if (!tx.commit()) return {BagMove::NotSaved};
  return r;
}

}  // namespace GameDataHelper

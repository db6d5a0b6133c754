/*
 * Puts the database into a stated condition before a red dot predicate reads it. SetUp fixes the
 * time zone and the clock, so that times made with `ago` are exact to the second. Most setters
 * update rows that must already exist for the current player, while `held`, `item` and `fortune`
 * insert their own. Each setter writes at once through `exec`, so a later call on the same row
 * replaces the values of an earlier one.
 */
#pragma once

// A new player's database with setters for exactly the rows a red dot
// reads, so each case states the state it is about.
#include <string>

#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "tests/support/GameTest.h"

namespace reddottest {

using core::textf;

class RedDotFixture : public support::GameTest {
 protected:
  // The zone comes before the clock because kNow is a local time. In this notation CST-8 lies
  // eight hours ahead of UTC.
  void SetUp() override {
    GameTest::SetUp();
    TimeHelper::setTimeZone("CST-8");
    clockAt(kNow);
  }
  static constexpr const char* kNow = "2025-03-10 12:00:00";
  // Local time `seconds` before now.
  static std::string ago(int seconds) { return TimeHelper::gettimeStringExbyTimeInterval(-seconds, kNow); }

  // The condition that limits a statement to the test's player; the setters join it with their own
  // keys.
  std::string mine() const { return textf("playerid=%i", playerId); }

  void playerColumn(const char* column, int value) { playerColumns(textf("%s=%i", column, value)); }
  void levelAndRebirths(int level, int rebirths) {
    playerColumn("level", level);
    playerColumn("zhuansheng", rebirths);
  }
  // An update, so it changes nothing when the row is gone. `quoted` supplies the quotes around the
  // time, which is why %s stands bare.
  void counter(int type, int today, int total, const std::string& lastUse = kNow) {
    exec(textf("update TEeeE set todaycount=%i,totalcount=%i,lastgettime=%s where %s and type=%i", today, total,
               DataBaseHelper::quoted(lastUse).c_str(), mine().c_str(), type));
  }
  void task(int type, int finish, int target, int bonus) {
    exec(textf("update TGggG set finishnumber=%i,targetnumber=%i,bonusnumber=%i where %s and type=%i", finish, target,
               bonus, mine().c_str(), type));
  }
  int taskFinish(int type) {
    return DataBaseHelper::getCellIntDataByConditionString("TGggG", "finishnumber",
                                                           textf("%s and type=%i", mine().c_str(), type));
  }
  void levelRecord(int levelType, int level, int today, int total) {
    exec(textf("update TCccC set todaycount=%i,totalcount=%i where %s and leveltype=%i and level=%i", today, total,
               mine().c_str(), levelType, level));
  }
  // Sets the count of an inventory row, making it when there is none.
  void held(int kind, int count, int level = 0) {
    // Deleting first keeps a single row for each kind and level, however often the setter is
    // called.
    exec(textf("delete from TDddD where %s and itemid=%i and level=%i", mine().c_str(), kind, level));
    exec(textf("insert into TDddD(playerid,itemid,level,count) values(%i,%i,%i,%i)", playerId, kind, level, count));
  }
  // The assignments go into the statement as written, as in "level=10,star1level=10".
  void hero(int card, const std::string& assignments) {
    exec(textf("update TBbbB set %s where %s and cardid=%i", assignments.c_str(), mine().c_str(), card));
  }
  void equipment(int card, int slot, int level, int grade) {
    exec(textf("update TFffF set level=%i,pinjie=%i where %s and cardid=%i and type=%i", level, grade, mine().c_str(),
               card, slot));
  }
  // A new artifact (21) or manual (22) row; returns its id.
  int item(int type, int stars, int owner = 0) {
    exec(textf("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color) values(%i,1,%i,%i,0,0,1)",
               owner ? owner : playerId, type, stars));
    // The condition is true for every row and is there to carry the sort, which puts the highest
    // id, the row just inserted, first.
    return DataBaseHelper::getDataIDByConditionString("TShenQiMiJi", "1=1 order by id desc");
  }
  int fortune(int level) {
    exec(textf("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color) values(%i,1,%i,0,0,1)", playerId,
               level));
    return DataBaseHelper::getDataIDByConditionString("TQiYuan", "1=1 order by id desc");
  }
};

}  // namespace reddottest

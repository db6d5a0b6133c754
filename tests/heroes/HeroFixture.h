/*
 * Gives the hero tests short helpers that reach the tables directly, so a test can set up a state
 * and check the outcome without going through the rules it is testing. Hero and piece cells are
 * read and updated by conditions on the current player, while stock and player level are changed
 * through the base fixture's player().
 */
#pragma once

// A player with one hero to develop, and direct reads and writes of the
// hero's row and the stock for the rules and screen tests.
#include <string>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "tests/support/GameTest.h"

namespace heroes_test {

class HeroFixture : public support::GameTest {
 protected:
  static constexpr int kHero = 1;  // aptitude 95

  std::string cond(int card = kHero) const { return core::textf("playerid=%i and cardid=%i", playerId, card); }
  int cardCol(const std::string& column, int card = kHero) {
    return DataBaseHelper::getCellIntDataByConditionString("TBbbB", column, cond(card));
  }
  // A failed assertion here leaves only this helper; the calling test runs on.
  void setCard(const std::string& column, long long value, int card = kHero) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", column, std::to_string(value), cond(card)));
  }
  // A negative level leaves the level out of the condition, as in stock(2); stock(5, 1) asks for
  // level 1 alone.
  long long stock(int kind, int level = -1) {
    const std::string c = level < 0 ? core::textf("playerid=%i and itemid=%i", playerId, kind)
                                    : core::textf("playerid=%i and itemid=%i and level=%i", playerId, kind, level);
    return DataBaseHelper::getCellInt64DataByConditionString("TDddD", "count", c);
  }
  // Sets a stock to exactly `count`.
  void setStock(int kind, long long count, int level = 0) {
    // grant() takes a change, not a total: going from 50 to 20 grants -30. The difference must fit
    // an int.
    const long long now = stock(kind, level);
    if (count != now) player().grant(kind, static_cast<int>(count - now), level);
  }
  void setPlayerLevel(int level, int rebirths = 0) {
    player().set("level", std::to_string(level)).set("zhuansheng", std::to_string(rebirths));
  }
  int piece(int slot, const char* column) {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TFffF", column, core::textf("playerid=%i and cardid=%i and type=%i", playerId, kHero, slot));
  }
  void setPiece(int slot, const char* column, int value) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString(
        "TFffF", column, std::to_string(value),
        core::textf("playerid=%i and cardid=%i and type=%i", playerId, kHero, slot)));
  }
};

}  // namespace heroes_test

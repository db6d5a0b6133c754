#pragma once

// What the draw, shop and money-tree tests share: scripted rolls of the
// engine's random(a, b) and of the 48-bit generator, and reads of the rows
// the rules write.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "tests/support/PlayerReader.h"

namespace drawtest {

// While it lives, random(a, b) answers from `answers` in order (the range
// each call asked for is kept), and lrand48() from `rows` when given; past
// the end of a list the last answer repeats.
class ScriptedRolls {
 public:
  explicit ScriptedRolls(std::vector<int> answers, std::vector<long> rows = {}) {
    _answers.assign(answers.begin(), answers.end());
    eng::Random::scriptRange([this](int a, int b) {
      asked.emplace_back(a, b);
      if (_answers.empty()) return a;
      const int v = _answers.front();
      if (_answers.size() > 1) _answers.pop_front();
      return v;
    });
    if (!rows.empty()) {
      _rows.assign(rows.begin(), rows.end());
      eng::Random::scriptLrand48([this] {
        const long v = _rows.front();
        if (_rows.size() > 1) _rows.pop_front();
        return v;
      });
    }
  }
  ~ScriptedRolls() { eng::Random::clearScripts(); }
  ScriptedRolls(const ScriptedRolls&) = delete;
  ScriptedRolls& operator=(const ScriptedRolls&) = delete;

  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> _answers;
  std::deque<long> _rows;
};

inline int intAt(const char* table, const char* column, const std::string& condition) {
  return DataBaseHelper::getCellIntDataByConditionString(table, column, condition);
}
// What the player holds of a kind at a level, through the shared reader.
inline int stock(int playerId, int kind, int level = 0) {
  return static_cast<int>(support::PlayerReader(playerId).stock(kind, level));
}
inline int task(int playerId, int type) {
  return intAt("TGggG", "finishnumber", core::textf("playerid=%i and type=%i", playerId, type));
}
inline int counter(int playerId, int type, const char* column = "todaycount") {
  return intAt("TEeeE", column, core::textf("playerid=%i and type=%i", playerId, type));
}
inline void setCounter(int playerId, int type, int used, int allowance) {
  const std::string cond = core::textf("playerid=%i and type=%i", playerId, type);
  EXPECT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TEeeE", "todaycount", std::to_string(used), cond));
  EXPECT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TEeeE", "totalcount", std::to_string(allowance), cond));
}
inline int cardColumn(int playerId, int cardId, const char* column) {
  return intAt("TBbbB", column, core::textf("playerid=%i and cardid=%i", playerId, cardId));
}

}  // namespace drawtest

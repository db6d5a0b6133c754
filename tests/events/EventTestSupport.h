#pragma once

// What the event and quest tests share: the task rows and daily counters
// the rules read, set and read back by kind.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/RefusedWrites.h"
#include "engine/scene/Label.h"
#include "host/headless/HeadlessHost.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "tests/draws/DrawTestSupport.h"

namespace eventtest {

using drawtest::cardColumn;
using drawtest::counter;
using drawtest::setCounter;
using drawtest::stock;

inline std::string typeCondition(int playerId, int type) {
  return core::textf("playerid=%i and type=%i", playerId, type);
}
// finishnumber, targetnumber and bonusnumber of a task row.
inline void setTask(int playerId, int type, int finish, int target, int bonus) {
  const std::string cond = typeCondition(playerId, type);
  for (auto [column, value] : {std::pair{"finishnumber", finish}, {"targetnumber", target}, {"bonusnumber", bonus}})
    EXPECT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TGggG", column, std::to_string(value), cond));
}
inline int taskColumn(int playerId, int type, const char* column) {
  return drawtest::intAt("TGggG", column, typeCondition(playerId, type));
}

using support::allowWrites;
using support::refuseWrites;

// The counts the reward pop-up shows, in order; none without a pop-up.
inline std::vector<std::string> shownCounts(eng::headless::HeadlessHost& host) {
  std::vector<std::string> out;
  for (eng::Node* n : host.findAll("bonuscount")) out.push_back(static_cast<eng::Label*>(n)->getString());
  return out;
}

}  // namespace eventtest

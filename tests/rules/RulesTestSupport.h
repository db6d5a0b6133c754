#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "src/rules/RuleTypes.h"

class CSVHelper;

namespace rulestest {

// Each test gets an empty encrypted database of the game's schema in a
// temporary directory, the settings store there too, the long-lived tables
// read from this folder's small fixture files and the search path pointed at
// them, so the per-use tables resolve to the fixtures as well.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  using Columns = std::map<std::string, std::string>;
  // Player row with the first-run defaults, overridden by `columns`.
  void addPlayer(int id, const Columns& columns = {});
  // Hero row (level 1, star 1, the rest 0 unless overridden) with its four
  // empty equipment rows.
  void addCard(int playerId, int cardId, const Columns& columns = {});
  void setEquipment(int playerId, int cardId, int slot, int level, int grade);
  // The 30 daily-counter rows and 24 task rows a new player gets.
  void addDailyRows(int playerId);
  void addLevelRecord(int playerId, int level, int levelType, int stars = 0, int today = 0, int total = 0);
  void addStock(int playerId, int itemId, int level, long long count);
  // Inserts a row and returns its id.
  int insertRow(const std::string& table, const Columns& columns);
  void exec(const std::string& sql);

  long long cell(const std::string& table, const std::string& column, const std::string& condition);
  int rowCount(const std::string& table, const std::string& condition);

  // Replaces a long-lived table with text written in the test.
  static void setTable(::CSVHelper* table, const std::string& text);

  // Collects the notifications of one name posted while the test runs.
  void observe(const std::string& name);
  std::vector<std::string> posted(const std::string& name) const;

  std::string _dir;

 private:
  std::map<std::string, std::vector<std::string>> _posts;
};

// Expects every key of `expected` to read its value in `m`, as valueOf reads
// it (0 when absent); `what` names the map in a failure.
template <class Map>
void expectValues(const Map& m, const std::vector<std::pair<std::string, typename Map::mapped_type>>& expected,
                  const std::string& what = "") {
  for (const auto& [key, value] : expected) EXPECT_EQ(valueOf(m, key), value) << what << " " << key;
}

}  // namespace rulestest

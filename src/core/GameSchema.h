#pragma once

#include <string>
#include <vector>

// The persisted format of the game database: its twelve tables and the rows
// a new player starts with.
namespace GameSchema {

inline constexpr const char* kPlayer = "TAaaA";
inline constexpr const char* kCards = "TBbbB";
inline constexpr const char* kLevels = "TCccC";
inline constexpr const char* kInventory = "TDddD";
inline constexpr const char* kDailyCounters = "TEeeE";
inline constexpr const char* kEquipment = "TFffF";
inline constexpr const char* kTasks = "TGggG";
inline constexpr const char* kGuide = "TKkkK";
inline constexpr const char* kShenQiMiJi = "TShenQiMiJi";
inline constexpr const char* kYiTongJiangHu = "TYiTongJiangHu";
inline constexpr const char* kQiYuan = "TQiYuan";
inline constexpr const char* kQiYuanTemp = "TQiYuanTemp";

// "create table if not exists" for every table, in creation order; running
// them on an existing database changes nothing.
const std::vector<std::string>& createTableStatements();
// "create index if not exists" for the indexes the game's reads rely on
// (the hero and equipment rows of one player's card, the level records of one
// player's line, over a thousand rows each; a player's fortunes by kind and
// level, the order the fortune lists show them in; the heroes by power, and
// those in a line-up), and the drop of an index they replace; run after the
// tables, also on a database made before the indexes existed.
const std::vector<std::string>& createIndexStatements();
// The twelve table names in creation order.
const std::vector<std::string>& tableNames();

// The new player's starting rows (1,408 inserts): the player, 53 hero cards
// (ids 1-28 and 50-74) each with four equipment rows, 30 daily counters, 24
// tasks and the level records of the main line (750), elite (250), daily
// dungeons (28) and dungeon cities (60).  `now` is a date-time text; `idfa`
// the device identifier text kept in the reserved column.
std::vector<std::string> firstPlayerStatements(int playerId, const std::string& now, const std::string& idfa);

// The card ids a new player has rows for, in insertion order.
std::vector<int> firstPlayerCardIds();

}  // namespace GameSchema

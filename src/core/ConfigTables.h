#pragma once

#include <string>
#include <vector>

// Every configuration table the game reads: its file in "configdata", how
// long its reader lives, what a row is, and every column title read (a title
// holding "%i" is a format filled with a number at run time).  File names and
// titles are kept here so that code and the shipped data are checked against
// one list.
enum class TableLifetime {
  LongLived,        // one of the 24 global readers, filled at start
  Screen,           // kept by a screen for its own life
  PerUse,           // made, read and dropped within one operation
  ScreenAndPerUse,  // kept by a screen, and opened per use elsewhere
};

// How the game converts the cells of a column.
enum class CellKind {
  Integer,  // read as atoi reads it
  Real,     // read as atof reads it (also a column some callers read as integers)
  Text,
};

// The values a numeric column may hold and still mean what the game makes of
// them: a negative cost pays the player, a colour outside its set finds no
// fortune.
struct ValueRange {
  double min = -1e300;
  double max = 1e300;
};

// What an id in a column names: nothing (a plain number), a record of
// another table (its row id), or a hero the player keeps a row for (a card
// of the roster that also has a card record).  0 means "none" where the
// column's range admits it.
enum class IdKind { None, RowOfTable, Hero };

// One column the game reads.  A title holding "%i" is read once for each
// number in `fills`, or for each value the column `fillTitle` of the table
// `fillFile` holds.
struct ConfigColumn {
  const char* title;
  CellKind kind;
  std::vector<int> fills = {};
  const char* fillFile = nullptr;
  const char* fillTitle = nullptr;
  ValueRange range = {};
  IdKind names = IdKind::None;
  const char* namedTable = nullptr;  // the table a RowOfTable id names a record of
};

struct ConfigTableEntry {
  const char* fileName;
  TableLifetime lifetime;
  const char* row;  // what the row id means
  std::vector<ConfigColumn> columns;
  bool rowCountRead;  // callers use getRowLength() - 1 to scan or draw from all rows
  // A row is picked from it by chance (the draw pools): it needs one data row.
  bool drawnFrom = false;
  // Records the game reads by fixed id (a missing one reads as zeros); the
  // table needs at least these.  0 accepts a table of titles alone.
  int records = 0;
};

// The 54 tables with fixed names, the 24 long-lived ones first in loading order.
const std::vector<ConfigTableEntry>& configTableCatalogue();
// The entry of one file, or null.
const ConfigTableEntry* findConfigTable(const std::string& fileName);

// The numbered family of fortune sets: "QiYuanSet%i.csv", one row per
// fortune of the set (column "QiID"), drawn from by row count.
inline constexpr const char* kQiYuanSetFileFormat = "QiYuanSet%i.csv";
inline constexpr const char* kQiYuanSetTitle = "QiID";
inline constexpr int kQiYuanSetCount = 5;  // ten sects of the conquest map to a set
std::string qiYuanSetFileName(int setNumber);
// The entry every fortune set is checked against (its file name is the format).
const ConfigTableEntry& qiYuanSetEntry();

#pragma once

#include <functional>
#include <string>
#include <vector>

class CSVHelper;
struct ConfigTableEntry;

// A table the game cannot read safely: a lookup in it would give "" or 0
// where the rules need a real value, and that 0 would be stored.
struct ConfigTableFault {
  enum class Kind {
    Missing,        // the file is missing, or holds no record where one is needed
    NoColumn,       // a column read is not there
    NotNumber,      // a cell read as a number is not one
    OutOfRange,     // a number outside the values the game can use (`expected` says which)
    NoSuchRecord,   // an id naming a record the other table (`expected`) lacks
    NotHero,        // a hero id the player has no hero row for
    TooFewRecords,  // fewer records than the game reads by id (`row` is the first missing)
  };
  std::string file;
  std::string column;  // "" when the fault is in the whole file
  int row = 0;         // record id of the cell at fault; 0 when the fault is in no one record
  std::string cell;    // that cell's text
  Kind kind = Kind::Missing;
  std::string expected;  // the range, the other table, or the records needed

  // Plain words for the loading screen, naming the file and the column.
  std::string message() const;
  // The same with the cell's text, for the log.
  std::string logLine() const;
};

// Checks every table of the catalogue and every fortune set, every column the
// game reads and, where the game converts to a number, every cell of that
// column against its range and what its ids name: the long-lived tables as
// the loading scene filled them, the others read from their files.  At most
// one fault per column, in catalogue order.
std::vector<ConfigTableFault> checkConfigTables();

// One filled reader against its catalogue entry.  A title filled from another
// table's column ("%i" by the heroes' colour ids) takes its numbers from
// `fillSource`, which may be null when the entry has no such title.
// Ids naming another table's records are checked against the reader
// `others` returns for that table's file (none when it returns null or is
// empty); a hero id is always checked against the roster.
using ConfigTableFinder = std::function<const CSVHelper*(const std::string& fileName)>;
void checkConfigTable(const ConfigTableEntry& entry, const CSVHelper& table, const CSVHelper* fillSource,
                      std::vector<ConfigTableFault>& faults, const ConfigTableFinder& others = {});

// A cell the game reads as an integer holds a whole number that fits 32 bits;
// one it reads as a real holds a finite number that fits a float.  Blanks,
// trailing characters and empty cells are not numbers.
bool isIntegerCell(const std::string& text);
bool isRealCell(const std::string& text);

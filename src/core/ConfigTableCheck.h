#pragma once

#include <string>
#include <vector>

class CSVHelper;
struct ConfigTableEntry;

// A table the game cannot read safely: a lookup in it would give "" or 0
// where the rules need a real value, and that 0 would be stored.
struct ConfigTableFault {
  std::string file;
  std::string column;  // "" when the file itself is missing or empty
  int row = 0;         // record id of a cell that is not a number; 0 otherwise
  std::string cell;    // that cell's text

  // Plain words for the loading screen, naming the file and the column.
  std::string message() const;
  // The same with the cell's text, for the log.
  std::string logLine() const;
};

// Checks every table of the catalogue, every column the game reads and, where
// the game converts to a number, every cell of that column: the long-lived
// tables as the loading scene filled them, the others read from their files.
// At most one fault per column, in catalogue order.
std::vector<ConfigTableFault> checkConfigTables();

// One filled reader against its catalogue entry.  A title filled from another
// table's column ("%i" by the heroes' colour ids) takes its numbers from
// `fillSource`, which may be null when the entry has no such title.
void checkConfigTable(const ConfigTableEntry& entry, const CSVHelper& table, const CSVHelper* fillSource,
                      std::vector<ConfigTableFault>& faults);

// A cell the game reads as an integer holds a whole number that fits 32 bits;
// one it reads as a real holds a finite number that fits a float.  Blanks,
// trailing characters and empty cells are not numbers.
bool isIntegerCell(const std::string& text);
bool isRealCell(const std::string& text);

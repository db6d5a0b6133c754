#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/core/CSVHelper.h"

// Checks of the shipped configuration tables.  Every fault is collected as a
// problem that names the file, the row and the column, so one run lists all
// of them at once instead of stopping at the first.
namespace datacheck {

struct Problem {
  std::string file;
  int row = 0;         // record id (the line number of a shape fault); 0 for the whole file
  std::string column;  // title, "" when the fault is not in one column
  std::string message;
};

std::string describe(const Problem& p);
std::string describeAll(const std::vector<Problem>& problems);

// One table: its bytes as shipped and the game's reader filled from them.
struct Table {
  std::string file;
  std::string raw;
  bool found = false;
  CSVHelper reader;

  int records() const { return reader.getRowLength() > 0 ? reader.getRowLength() - 1 : 0; }
  bool hasTitle(const std::string& title) const { return reader.findColNoByTitler(title) >= 0; }
  std::string text(int id, const std::string& title) const { return reader.getDataByIDandTitle(id, title); }
  int integer(int id, const std::string& title) const { return reader.getIntDataByIDandTitle(id, title); }
  float real(int id, const std::string& title) const { return reader.getFloatDataByIDandTitle(id, title); }
};

// A table from text in memory, read the way the game reads a file.
std::unique_ptr<Table> tableFromText(const std::string& file, const std::string& raw);
// A shipped table, found along the engine's search paths like the game's own reads.
std::unique_ptr<Table> loadTable(const std::string& file);

enum class Kind { Int, Float, Text };

struct Column {
  std::string title;
  Kind kind = Kind::Int;
  double min = -1e18;
  double max = 1e18;
};

class Checker {
 public:
  const std::vector<Problem>& problems() const { return _problems; }
  void add(const Table& t, int row, const std::string& column, const std::string& message);
  void add(const std::string& file, int row, const std::string& column, const std::string& message);

  // The file exists, has no byte-order mark and no blank line, its first
  // column (never read by the game) holds the ids 1, 2, 3 ... in order, and
  // every row has as many fields as there are titles.
  void shape(const Table& t);
  // Record count within [min, max].
  void records(const Table& t, int min, int max = 1 << 30);
  // The title is present, and every cell of records first..last (0 = the
  // last record) is of the kind and within the range.
  void column(const Table& t, const Column& c, int first = 1, int last = 0);
  // Values of a numeric column over records first..last rise (strictly, or never fall).
  void rises(const Table& t, const std::string& title, bool strict, int first = 1, int last = 0);
  // Every value of an integer column (0 allowed when zeroAllowed) satisfies
  // the predicate; `what` says what it should be.
  void refers(const Table& t, const std::string& title, const std::function<bool(int)>& ok, const std::string& what,
              bool zeroAllowed = false);
  // A text used as a printf format holds exactly one numeric conversion of
  // the kind given ('d' for a whole number, 'f' for a real), besides any "%%".
  void format(const Table& t, int id, const std::string& title, char kind);

 private:
  std::vector<Problem> _problems;
};

// The placeholder conversions found in a format text ("%d", "%.1f" ...), each
// reduced to its conversion letter; "%%" is skipped.  A malformed '%' yields '?'.
std::string conversions(const std::string& format);

// Code points of a UTF-8 text; false when the bytes are not valid UTF-8.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& out);

}  // namespace datacheck

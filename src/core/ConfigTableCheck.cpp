/*
 * Checks the configuration tables against their catalogue entries and gathers the faults in one
 * list instead of stopping at the first. checkConfigTables() finds a reader for each entry, either
 * a long-lived one or a temporary one read from its file, and checkConfigTable() walks that
 * entry's columns, titles and cells. The long-lived tables must be filled beforehand, because they
 * also supply the numbers for "%i" titles and the records that ids may name.
 */
#include "src/core/ConfigTableCheck.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "src/core/CSVHelper.h"
#include "src/core/ConfigTables.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TextNumbers.h"

namespace {

// The concrete titles of one column: the title itself, or its "%i" filled
// with each number the game fills it with.
std::vector<std::string> titlesOf(const ConfigColumn& column, const CSVHelper* fillSource) {
  const std::string title = column.title;
  const size_t at = title.find("%i");
  if (at == std::string::npos) return {title};
  // The set merges the fixed numbers with those read from the other table, without repeats and in
  // rising order: fills {2, 1} and cells "2" and "3" give titles for 1, 2 and 3.
  std::set<int> numbers(column.fills.begin(), column.fills.end());
  if (column.fillTitle && fillSource) {
    for (int id = 1; id < fillSource->getRowLength(); ++id) {
      const std::string cell = fillSource->getDataByIDandTitle(id, column.fillTitle);
      // A cell that is not an integer is passed over, since atoi-style reading could turn it into
      // a title number nobody wrote.
      if (isIntegerCell(cell)) numbers.insert(core::atoiLike(cell));
    }
  }
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(title.substr(0, at) + std::to_string(n) + title.substr(at + 2));
  return out;
}

// Reads through the table's pointer at call time, so a global pointed at another reader is
// followed. Null tells checkConfigTables() to read the file itself.
const CSVHelper* longLivedReader(const std::string& fileName) {
  for (const LongLivedTable& t : longLivedTables()) {
    if (fileName == t.fileName) return *t.reader;
  }
  return nullptr;
}

}  // namespace

bool isIntegerCell(const std::string& text) {
  // A leading sign moves the start to 1, so a lone "-" has no digits left and is refused.
  size_t i = text.empty() ? 0 : (text[0] == '-' || text[0] == '+');
  // Ten digits at most keep strtoll from overflowing; the range test below then refuses a value
  // such as 2147483648.
  if (i >= text.size() || text.size() - i > 10) return false;
  for (size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
  }
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return value >= INT32_MIN && value <= INT32_MAX;
}

bool isRealCell(const std::string& text) {
  // strtod skips leading blanks by itself, so they have to be refused before it runs.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // spoil the test below.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && errno == 0 && std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

namespace {

std::string numberText(double value) {
  // Whole numbers are printed in full: 1000000 stays "1000000", where "%g" would give "1e+06".
  return value == std::floor(value) && std::fabs(value) < 1e15 ? std::to_string(static_cast<long long>(value))
                                                               : core::textf("%g", value);
}

std::string rangeText(const ValueRange& range) {
  // A bound of 1e299 or beyond in size counts as open, so a range from 1 with an open top reads
  // "不小于1".
  const bool low = range.min > -1e299;
  const bool high = range.max < 1e299;
  if (low && high) return "在" + numberText(range.min) + "到" + numberText(range.max) + "之间";
  if (low) return "不小于" + numberText(range.min);
  if (high) return "不大于" + numberText(range.max);
  return "是数字";
}

// What a column's ids name, looked up once for all of its rows.
struct ColumnTargets {
  std::vector<int> roster;           // the heroes a hero id may name
  const CSVHelper* named = nullptr;  // the table a record id must be a row of
};

ColumnTargets targetsOf(const ConfigColumn& column, const ConfigTableFinder& others) {
  ColumnTargets targets;
  if (column.names == IdKind::Hero) targets.roster = GameSchema::firstPlayerCardIds();
  // An empty std::function throws when called, and checkConfigTable() passes one by default, so it
  // is tested first.
  if (column.names != IdKind::None && others && column.namedTable) targets.named = others(column.namedTable);
  return targets;
}

// The fault of one numeric cell against its column's range and what its id names.
bool cellFault(const ConfigColumn& column, const std::string& cell, const ColumnTargets& targets,
               ConfigTableFault& fault) {
  // The caller has already found the cell readable, so strtod takes in the whole text here.
  const double value = std::strtod(cell.c_str(), nullptr);
  if (value < column.range.min || value > column.range.max) {
    fault.kind = ConfigTableFault::Kind::OutOfRange;
    fault.expected = rangeText(column.range);
    return true;
  }
  // Zero means that the cell names nothing, so it passes once the range allows it; a column that
  // must name something needs a range without 0.
  if (column.names == IdKind::None || value == 0) return false;
  const int id = static_cast<int>(value);
  if (column.names == IdKind::Hero &&
      std::find(targets.roster.begin(), targets.roster.end(), id) == targets.roster.end()) {
    fault.kind = ConfigTableFault::Kind::NotHero;
    return true;
  }
  const CSVHelper* named = targets.named;
  // The row count includes the title row: a count of 11 holds ids 1 to 10, and id 11 is the first
  // one refused.
  if (named && named->getRowLength() > 0 && id >= named->getRowLength()) {
    fault.kind = ConfigTableFault::Kind::NoSuchRecord;
    fault.expected = column.namedTable;
    return true;
  }
  return false;
}

}  // namespace

std::string ConfigTableFault::message() const {
  const char* f = file.c_str();
  const char* c = column.c_str();
  const char* v = cell.c_str();
  const char* end = "，游戏无法继续，请重新安装游戏";
  switch (kind) {
    case Kind::Missing: return core::textf("配置表“%s”缺失或为空%s", f, end);
    case Kind::NoColumn: return core::textf("配置表“%s”缺少“%s”列%s", f, c, end);
    case Kind::NotNumber: return core::textf("配置表“%s”第%d行的“%s”列不是数字%s", f, row, c, end);
    case Kind::OutOfRange:
      return core::textf("配置表“%s”第%d行的“%s”列为%s，应%s%s", f, row, c, v, expected.c_str(), end);
    case Kind::NoSuchRecord:
      return core::textf("配置表“%s”第%d行的“%s”列为%s，“%s”中没有这一行%s", f, row, c, v, expected.c_str(), end);
    case Kind::NotHero: return core::textf("配置表“%s”第%d行的“%s”列为%s，不是可收集的侠客%s", f, row, c, v, end);
    case Kind::TooFewRecords:
      return core::textf("配置表“%s”缺少第%d行起的数据，应有%s行%s", f, row, expected.c_str(), end);
  }
  return "";
}

// Among the kinds that concern a cell, only NotNumber leaves the cell's text out of message(), so
// it gets its own wording here.
std::string ConfigTableFault::logLine() const {
  if (kind != Kind::NotNumber) return "配置表错误: " + message();
  return core::textf("配置表错误: %s 第%d行 \"%s\" 列的 \"%s\" 不是数字", file.c_str(), row, column.c_str(),
                     cell.c_str());
}

void checkConfigTable(const ConfigTableEntry& entry, const CSVHelper& table, const CSVHelper* fillSource,
                      std::vector<ConfigTableFault>& faults, const ConfigTableFinder& others) {
  using Kind = ConfigTableFault::Kind;
  // An empty reader gives -1 and a title row alone gives 0, which lets the test below tell them
  // apart.
  const int records = table.getRowLength() - 1;
  // A pool with its title row alone has nothing to draw, nor has a table
  // read by id.
  if (records < 0 || (records == 0 && (entry.drawnFrom || entry.records > 0))) {
    faults.push_back({entry.fileName, "", 0, "", Kind::Missing, ""});
    return;
  }
  if (records < entry.records) {
    // With 10 records needed and 8 held, the fault names row 9 and expects "10". The columns are
    // still checked over the rows that exist.
    faults.push_back({entry.fileName, "", records + 1, "", Kind::TooFewRecords, std::to_string(entry.records)});
  }
  for (const ConfigColumn& column : entry.columns) {
    for (const std::string& title : titlesOf(column, fillSource)) {
      const int position = table.findColNoByTitler(title);
      if (position < 0) {
        faults.push_back({entry.fileName, title, 0, "", Kind::NoColumn, ""});
        continue;
      }
      // A text column only has to exist; its cells are not examined.
      if (column.kind == CellKind::Text) continue;
      const auto readable = column.kind == CellKind::Integer ? isIntegerCell : isRealCell;
      const ColumnTargets targets = targetsOf(column, others);
      for (int id = 1; id <= records; ++id) {
        // The cell a lookup by this title finds.
        ConfigTableFault fault{entry.fileName, title, id, table.getData(id, position), Kind::NotNumber, ""};
        // The fault starts out as NotNumber and keeps that kind when the cell is unreadable, as
        // the empty text of a short row is. Otherwise cellFault() runs and overwrites the kind
        // where it finds something wrong.
        if (!readable(fault.cell) || cellFault(column, fault.cell, targets, fault)) {
          faults.push_back(fault);
          // One bad cell ends the check of this title, so a wholly broken column adds one fault
          // and not one per row.
          break;
        }
      }
    }
  }
}

std::vector<ConfigTableFault> checkConfigTables() {
  std::vector<ConfigTableFault> faults;
  // Ids only ever name records of the long-lived tables.
  const ConfigTableFinder others = [](const std::string& fileName) { return longLivedReader(fileName); };
  auto check = [&](const ConfigTableEntry& entry) {
    const CSVHelper* fillSource = nullptr;
    for (const ConfigColumn& column : entry.columns) {
      // One fill source serves the whole entry, so its "%i" titles can draw on only one other
      // table.
      if (column.fillFile) fillSource = longLivedReader(column.fillFile);
    }
    if (const CSVHelper* loaded = longLivedReader(entry.fileName)) {
      checkConfigTable(entry, *loaded, fillSource, faults, others);
      return;
    }
    // Opening a file appends to the reader, so each entry gets a new one. A missing file leaves it
    // empty, which is then reported as Missing.
    CSVHelper table;
    table.openAndResolveFile(entry.fileName);
    checkConfigTable(entry, table, fillSource, faults, others);
  };
  for (const ConfigTableEntry& entry : configTableCatalogue()) check(entry);
  for (int set = 1; set <= kQiYuanSetCount; ++set) {
    const std::string fileName = qiYuanSetFileName(set);
    ConfigTableEntry entry = qiYuanSetEntry();
    // The entry borrows the characters of fileName, which must live until check() returns; the
    // faults keep their own copy of the name.
    entry.fileName = fileName.c_str();
    check(entry);
  }
  return faults;
}

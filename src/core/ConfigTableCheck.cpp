#include "src/core/ConfigTableCheck.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "src/core/CSVHelper.h"
#include "src/core/ConfigTables.h"
#include "src/core/TextFormat.h"
#include "src/core/TextNumbers.h"

namespace {

// The concrete titles of one column: the title itself, or its "%i" filled
// with each number the game fills it with.
std::vector<std::string> titlesOf(const ConfigColumn& column, const CSVHelper* fillSource) {
  const std::string title = column.title;
  const size_t at = title.find("%i");
  if (at == std::string::npos) return {title};
  std::set<int> numbers(column.fills.begin(), column.fills.end());
  if (column.fillTitle && fillSource) {
    for (int id = 1; id < fillSource->getRowLength(); ++id) {
      const std::string cell = fillSource->getDataByIDandTitle(id, column.fillTitle);
      if (isIntegerCell(cell)) numbers.insert(core::atoiLike(cell));
    }
  }
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(title.substr(0, at) + std::to_string(n) + title.substr(at + 2));
  return out;
}

const CSVHelper* longLivedReader(const std::string& fileName) {
  for (const LongLivedTable& t : longLivedTables()) {
    if (fileName == t.fileName) return *t.reader;
  }
  return nullptr;
}

}  // namespace

bool isIntegerCell(const std::string& text) {
  size_t i = text.empty() ? 0 : (text[0] == '-' || text[0] == '+');
  if (i >= text.size() || text.size() - i > 10) return false;
  for (size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
  }
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return value >= INT32_MIN && value <= INT32_MAX;
}

bool isRealCell(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && errno == 0 && std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

std::string ConfigTableFault::message() const {
  if (column.empty()) return core::textf("配置表“%s”缺失或为空，游戏无法继续，请重新安装游戏", file.c_str());
  if (row == 0) return core::textf("配置表“%s”缺少“%s”列，游戏无法继续，请重新安装游戏", file.c_str(), column.c_str());
  return core::textf("配置表“%s”第%d行的“%s”列不是数字，游戏无法继续，请重新安装游戏", file.c_str(), row,
                     column.c_str());
}

std::string ConfigTableFault::logLine() const {
  if (row == 0) return "配置表错误: " + message();
  return core::textf("配置表错误: %s 第%d行 \"%s\" 列的 \"%s\" 不是数字", file.c_str(), row, column.c_str(),
                     cell.c_str());
}

void checkConfigTable(const ConfigTableEntry& entry, const CSVHelper& table, const CSVHelper* fillSource,
                      std::vector<ConfigTableFault>& faults) {
  // A pool with its title row alone has nothing to draw.
  if (table.getRowLength() == 0 || (entry.drawnFrom && table.getRowLength() < 2)) {
    faults.push_back({entry.fileName, "", 0, ""});
    return;
  }
  for (const ConfigColumn& column : entry.columns) {
    for (const std::string& title : titlesOf(column, fillSource)) {
      const int position = table.findColNoByTitler(title);
      if (position < 0) {
        faults.push_back({entry.fileName, title, 0, ""});
        continue;
      }
      if (column.kind == CellKind::Text) continue;
      const auto readable = column.kind == CellKind::Integer ? isIntegerCell : isRealCell;
      for (int id = 1; id < table.getRowLength(); ++id) {
        // The cell a lookup by this title finds.
        const std::string cell = table.getData(id, position);
        if (!readable(cell)) {
          faults.push_back({entry.fileName, title, id, cell});
          break;
        }
      }
    }
  }
}

std::vector<ConfigTableFault> checkConfigTables() {
  std::vector<ConfigTableFault> faults;
  for (const ConfigTableEntry& entry : configTableCatalogue()) {
    const CSVHelper* fillSource = nullptr;
    for (const ConfigColumn& column : entry.columns) {
      if (column.fillFile) fillSource = longLivedReader(column.fillFile);
    }
    if (const CSVHelper* loaded = longLivedReader(entry.fileName)) {
      checkConfigTable(entry, *loaded, fillSource, faults);
      continue;
    }
    CSVHelper table;
    table.openAndResolveFile(entry.fileName);
    checkConfigTable(entry, table, fillSource, faults);
  }
  return faults;
}

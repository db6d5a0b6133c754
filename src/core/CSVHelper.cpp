#include "src/core/CSVHelper.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "src/core/TextNumbers.h"

std::string CSVHelper::getFieldWithQuoted(const std::string& line, size_t start, size_t& end) {
  const size_t length = line.size();
  // The line's last character is never examined as a closing quote, so a
  // field closed at the very end of the line is read by the fallback below.
  for (size_t i = start + 1; i + 1 < length; ++i) {
    if (line[i] == '"') {
      end = i + 1;
      return line.substr(start + 1, i - start - 1);
    }
  }
  if (start + 1 >= length) {
    eng::log("resoleve the line error: no pair quote, line:%s, field:%s, start index:%d", line.c_str(), "",
             static_cast<int>(start));
    end = length - 1;
    return std::string();
  }
  end = length - 1;
  return line.substr(start + 1, length - start - 2);
}

std::string CSVHelper::getFieldNoQuoted(const std::string& line, size_t start, char separator, size_t& end) {
  const size_t at = start < line.size() ? line.find(separator, start) : std::string::npos;
  end = at == std::string::npos ? line.size() : at;
  return start < end ? line.substr(start, end - start) : std::string();
}

std::vector<std::string> CSVHelper::rowSplit(const std::string& text, char separator) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == separator) {
      ++pos;
      continue;
    }
    size_t next = text.find(separator, pos);
    if (next == std::string::npos) next = text.size();
    lines.push_back(text.substr(pos, next - pos));
    pos = next;
  }
  return lines;
}

std::vector<std::string> CSVHelper::fieldSplit(const std::string& line, char separator) {
  std::vector<std::string> fields;
  const size_t length = line.size();
  size_t start = 0;
  size_t end = 0;
  while (end < length) {
    if (start < length && line[start] == '"') {
      fields.push_back(getFieldWithQuoted(line, start, end));
    } else {
      fields.push_back(getFieldNoQuoted(line, start, separator, end));
    }
    start = end + 1;
  }
  return fields;
}

CSVHelper::Rows& CSVHelper::ownRows() {
  if (!_rows || _rows.use_count() > 1) _rows = std::make_shared<Rows>(_rows ? *_rows : Rows());
  return *_rows;
}

bool CSVHelper::resolveText(const std::string& text) {
  if (text.empty()) return false;
  Rows& rows = ownRows();
  for (std::string& line : rowSplit(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields = fieldSplit(line, _separator[0]);
    if (static_cast<int>(fields.size()) > _colLength) _colLength = static_cast<int>(fields.size());
    rows.push_back(std::move(fields));
  }
  return true;
}

namespace {

struct KeptFile {
  CSVHelper rows;
  bool hadText = false;
};
std::map<std::string, KeptFile>* s_kept = nullptr;

}  // namespace

CSVHelper::KeptFiles::KeptFiles() { s_kept = new std::map<std::string, KeptFile>(); }

CSVHelper::KeptFiles::~KeptFiles() {
  delete s_kept;
  s_kept = nullptr;
}

bool CSVHelper::openAndResolveFile(const std::string& fileName) {
  // A missing file is logged once by the file utilities and leaves the reader
  // empty: every lookup then gives "" or 0 and loading goes on.
  if (!s_kept) return resolveText(eng::FileUtils::getInstance()->getStringFromFile(fileName));
  auto kept = s_kept->find(fileName);
  if (kept == s_kept->end()) {
    KeptFile file;
    file.hadText = file.rows.resolveText(eng::FileUtils::getInstance()->getStringFromFile(fileName));
    kept = s_kept->emplace(fileName, std::move(file)).first;
  }
  const CSVHelper& from = kept->second.rows;
  if (!from._rows) return kept->second.hadText;
  if (getRowLength() == 0) {
    _rows = from._rows;
  } else {
    Rows& rows = ownRows();
    rows.insert(rows.end(), from._rows->begin(), from._rows->end());
  }
  _colLength = std::max(_colLength, from._colLength);
  return kept->second.hadText;
}

void CSVHelper::clear() {
  _rows.reset();
  _colLength = 0;
}

std::string CSVHelper::getData(int row, int column) const {
  if (row < 0 || column < 0 || row >= getRowLength() || column >= _colLength) return std::string();
  const auto& cells = (*_rows)[static_cast<size_t>(row)];
  if (static_cast<size_t>(column) >= cells.size()) return std::string();
  return cells[static_cast<size_t>(column)];
}

int CSVHelper::findColNoByTitler(const std::string& title) const {
  // Compared in place: every lookup by title passes here, and a copy of
  // each title it passes cost more than the comparison.
  if (!_rows || _rows->empty()) return -1;
  const std::vector<std::string>& titles = _rows->front();
  for (int p = 0; p < _colLength; ++p) {
    const size_t at = static_cast<size_t>(p);
    if (at < titles.size() ? titles[at] == title : title.empty()) return p;
  }
  return -1;
}

std::string CSVHelper::getDataByIDandTitle(int id, const std::string& title) const {
  const int column = findColNoByTitler(title);
  if (column == -1 || id < 1 || id >= getRowLength()) return std::string();
  return getData(id, column);
}

int CSVHelper::getIntDataByIDandTitle(int id, const std::string& title) const {
  return core::atoiLike(getDataByIDandTitle(id, title));
}

float CSVHelper::getFloatDataByIDandTitle(int id, const std::string& title) const {
  const double value = std::atof(getDataByIDandTitle(id, title).c_str());
  // "nan", "inf" or a number past a float's range would make the narrowing
  // undefined: the first two read as an empty cell, the last as the float
  // nearest to it.
  if (!std::isfinite(value)) return 0.f;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

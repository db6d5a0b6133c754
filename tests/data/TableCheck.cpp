/*
 * Turns a CSV table into a Table that keeps both the raw bytes and the reader's parsed cells, then
 * runs checks that append a Problem per fault and carry on. The shape check works mostly on the
 * raw bytes, while the others ask for cells by record id and title. A missing table is reported by
 * shape alone: records, column, rises and refers return quietly, so shape has to run for the
 * absence to show. In the same way column reports an absent title, which rises and refers skip.
 */
#include "TableCheck.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace datacheck {

// Row 0 and an empty column are left out, so a whole-file fault reads "T.csv: ..." and a cell
// fault reads "T.csv row 3 column "Z": ...".
std::string describe(const Problem& p) {
  std::ostringstream out;
  out << p.file;
  if (p.row > 0) out << " row " << p.row;
  if (!p.column.empty()) out << " column \"" << p.column << "\"";
  out << ": " << p.message;
  return out.str();
}

// With 75 problems this prints the first 60 in the order they were added, then "... and 15 more".
std::string describeAll(const std::vector<Problem>& problems) {
  std::ostringstream out;
  const size_t shown = 60;  // enough to see the pattern of a broken curve
  for (size_t i = 0; i < problems.size() && i < shown; ++i) out << "  " << describe(problems[i]) << "\n";
  if (problems.size() > shown) out << "  ... and " << problems.size() - shown << " more\n";
  return out.str();
}

// Sets found by hand, since no file is looked up and most checks return early on a table that is
// not found.
std::unique_ptr<Table> tableFromText(const std::string& file, const std::string& raw) {
  auto t = std::make_unique<Table>();
  t->file = file;
  t->raw = raw;
  t->found = true;
  t->reader.resolveText(raw);
  return t;
}

// A missing file still gives a Table, never null, with found false and the reader unfilled, so the
// caller can pass it straight to shape.
std::unique_ptr<Table> loadTable(const std::string& file) {
  auto* fu = eng::FileUtils::getInstance();
  auto t = std::make_unique<Table>();
  t->file = file;
  t->found = fu->isFileExist(file);
  if (!t->found) return t;
  t->raw = fu->getStringFromFile(file);
  t->reader.openAndResolveFile(file);
  return t;
}

void Checker::add(const Table& t, int row, const std::string& column, const std::string& message) {
  add(t.file, row, column, message);
}

void Checker::add(const std::string& file, int row, const std::string& column, const std::string& message) {
  _problems.push_back({file, row, column, message});
}

void Checker::shape(const Table& t) {
  if (!t.found) {
    add(t, 0, "", "file is missing from the shipped tables");
    return;
  }
  // Returning here keeps an empty file to one problem.
  if (t.raw.empty()) {
    add(t, 0, "", "file is empty");
    return;
  }
  if (t.raw.rfind("\xEF\xBB\xBF", 0) == 0)
    add(t, 0, "", "starts with a byte-order mark, which sticks to the first title");

  // Blank lines, by line number: a blank CRLF line becomes a record and shifts
  // every id after it; a blank LF line is skipped but breaks the rule all the same.
  int line = 0;
  // The newline that ends the last line does not count as a blank line, because the loop stops
  // once start reaches the end of the text. A last line without a newline is still checked.
  size_t start = 0;
  while (start < t.raw.size()) {
    size_t end = t.raw.find('\n', start);
    if (end == std::string::npos) end = t.raw.size();
    ++line;
    std::string text = t.raw.substr(start, end - start);
    if (text.empty() || text == "\r") add(t, line, "", "blank line (line " + std::to_string(line) + " of the file)");
    start = end + 1;
  }

  // Field counts line by line, split the way the reader splits them.
  std::vector<std::string> lines = CSVHelper::rowSplit(t.raw, '\n');
  // Without this a CRLF file would keep '\r' on its last field, and its blank lines would not be
  // empty, so the count below would report them a second time.
  for (auto& l : lines) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
  }
  const size_t titles = lines.empty() ? 0 : CSVHelper::fieldSplit(lines[0], ',').size();
  for (size_t k = 1; k < lines.size(); ++k) {
    const size_t fields = CSVHelper::fieldSplit(lines[k], ',').size();
    if (!lines[k].empty() && fields != titles) {
      add(t, static_cast<int>(k), "",
          "row has " + std::to_string(fields) + " fields but the title row has " + std::to_string(titles));
    }
  }

  // The ids are compared as text, so "01" fails as well. Ids 1, 3, 4 give two problems, at rows 2
  // and 3, because each row after a gap is off too.
  for (int id = 1; id < t.reader.getRowLength(); ++id) {
    const std::string first = t.reader.getData(id, 0);
    if (first != std::to_string(id)) {
      add(t, id, t.reader.getData(0, 0),
          "id out of order: the first column holds \"" + first + "\", expected " + std::to_string(id));
    }
  }
}

void Checker::records(const Table& t, int min, int max) {
  if (!t.found) return;
  const int n = t.records();
  if (n < min || n > max) {
    // An upper bound of 1 << 30 or more, the default, stands for no limit and is worded "at
    // least".
    std::string want = min == max ? std::to_string(min)
                                  : (max >= (1 << 30) ? "at least " + std::to_string(min)
                                                      : std::to_string(min) + " to " + std::to_string(max));
    add(t, 0, "", "holds " + std::to_string(n) + " records, expected " + want);
  }
}

namespace {

const std::regex& intPattern() {
  static const std::regex r("-?[0-9]+");
  return r;
}
// Exponents, a leading plus sign and a bare ".5" are refused; digits must stand on both sides of
// the point.
const std::regex& floatPattern() {
  static const std::regex r("-?[0-9]+(\\.[0-9]+)?");
  return r;
}

// Default stream precision keeps six significant digits, so 20.0 prints as "20" but 1234567 as
// "1.23457e+06".
std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

void Checker::column(const Table& t, const Column& c, int first, int last) {
  if (!t.found) return;
  if (!t.hasTitle(c.title)) {
    add(t, 0, c.title, "title is absent (read by the game)");
    return;
  }
  if (last == 0) last = t.records();
  for (int id = first; id <= last; ++id) {
    const std::string cellText = t.text(id, c.title);
    if (c.kind == Kind::Text) {
      if (cellText.empty()) add(t, id, c.title, "text is empty");
      continue;
    }
    // regex_match has to cover the whole cell, so an empty cell, or one with a space or a unit
    // after the number, is refused before it is converted.
    const bool ok = std::regex_match(cellText, c.kind == Kind::Int ? intPattern() : floatPattern());
    if (!ok) {
      add(t, id, c.title,
          "\"" + cellText + "\" is not " + (c.kind == Kind::Int ? "a whole number" : "a number") +
              " but is read as one");
      continue;
    }
    const double v = c.kind == Kind::Int ? static_cast<double>(t.integer(id, c.title)) : t.real(id, c.title);
    // Judged from the cell's text, because integer() returns an int and can't show that the
    // written number was too large. It comes before the range test, so such a cell gets this
    // message only.
    if (c.kind == Kind::Int && std::abs(std::strtod(cellText.c_str(), nullptr)) > 2147483647.0) {
      add(t, id, c.title, cellText + " does not fit a 32-bit whole number");
    } else if (v < c.min || v > c.max) {
      add(t, id, c.title, cellText + " is out of range [" + number(c.min) + ", " + number(c.max) + "]");
    }
  }
}

void Checker::rises(const Table& t, const std::string& title, bool strict, int first, int last) {
  if (!t.found || !t.hasTitle(title)) return;
  if (last == 0) last = t.records();
  // Each record is compared with the one before it, hence the start at first + 1; a single record
  // passes. For 10, 20, 20 the strict form reports row 3, and the other form accepts the tie.
  for (int id = first + 1; id <= last; ++id) {
    const double prev = t.real(id - 1, title);
    const double cur = t.real(id, title);
    if (strict ? !(cur > prev) : cur < prev) {
      add(t, id, title,
          number(cur) + (strict ? " does not rise above " : " falls below ") + number(prev) + " of row " +
              std::to_string(id - 1));
    }
  }
}

void Checker::refers(const Table& t, const std::string& title, const std::function<bool(int)>& ok,
                     const std::string& what, bool zeroAllowed) {
  if (!t.found || !t.hasTitle(title)) return;
  for (int id = 1; id <= t.records(); ++id) {
    const int v = t.integer(id, title);
    if (zeroAllowed && v == 0) continue;
    if (!ok(v)) add(t, id, title, std::to_string(v) + " does not resolve: " + what);
  }
}

// For "%.1f" the scan passes the flags, width and precision and lands on 'f'. Anything but d, i or
// f becomes '?', including "%s", a length modifier as in "%ld", and a '%' that ends the text.
std::string conversions(const std::string& format) {
  std::string found;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < format.size() && std::string("-+ #0").find(format[j]) != std::string::npos) ++j;
    while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
    if (j < format.size() && format[j] == '.') {
      ++j;
      while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
    }
    const char conv = j < format.size() ? format[j] : '?';
    if (conv == 'd' || conv == 'i') {
      found += 'd';
    } else if (conv == 'f') {
      found += 'f';
    } else {
      found += '?';
    }
    i = j;
  }
  return found;
}

void Checker::format(const Table& t, int id, const std::string& title, char kind) {
  const std::string convs = conversions(t.text(id, title));
  // The size is tested first, so convs[0] is read only when there is one. A good "%.1f" followed
  // by a stray percent gives "f?" and fails on its size.
  if (convs.size() != 1 || convs[0] != kind) {
    add(t, id, title,
        std::string("must hold exactly one ") +
            (kind == 'd' ? "whole-number placeholder (%d)" : "real placeholder (%.1f)") + ", found \"" + convs +
            "\" in \"" + t.text(id, title) + "\"");
  }
}

// The lead byte gives the number of continuation bytes and the top bits; each continuation byte
// adds six more. E4 BE A0 starts as 4 and ends as 0x4FA0. On failure, out keeps the code points
// decoded before the bad byte.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      // Reached by a continuation byte with no lead byte before it, and by F8 to FF.
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size()) return false;
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

}  // namespace datacheck

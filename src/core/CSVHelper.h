#pragma once

#include <memory>
#include <string>
#include <vector>

// One configuration table held in memory: row 0 is the title row, row n is the
// record with id n, and every cell stays text until a lookup converts it.
// The quoting rules are those of the shipped tables, quirks included (a quoted
// field is followed by one empty field, a doubled quote ends the field), so
// that every table reads the way its authors checked it.
class CSVHelper {
 public:
  CSVHelper() = default;

  // Reads the whole file through the engine's search paths (a bare name such
  // as "VIPConfig.csv" is found in "configdata") and appends its rows after
  // any already held.  True when the file's text was not empty.
  bool openAndResolveFile(const std::string& fileName);
  // The same from text already in memory (tests, and tables built in code).
  bool resolveText(const std::string& text);
  // Back to the state of a new reader.
  void clear();

  // While one of these lives, each file is read and parsed once: a later
  // openAndResolveFile() of the same name into an empty reader shares the rows
  // parsed the first time (a reader that then appends takes its own copy).  For a long run over tables that do not change under it (the
  // player simulator opens the per-use tables thousands of times); the game
  // itself reads a per-use table afresh every time.  Not nested.
  class KeptFiles {
   public:
    KeptFiles();
    ~KeptFiles();
    KeptFiles(const KeptFiles&) = delete;
    KeptFiles& operator=(const KeptFiles&) = delete;
  };

  // Cell of record `id` under the column titled `title`; "" when the title is
  // absent, id is outside 1 .. rows-1, or the row is short.
  std::string getDataByIDandTitle(int id, const std::string& title) const;
  // The same cell read as atoi reads it (0 for empty or non-numeric text).
  int getIntDataByIDandTitle(int id, const std::string& title) const;
  // The same cell read as atof reads it, narrowed to float.
  float getFloatDataByIDandTitle(int id, const std::string& title) const;

  // Rows held, the title row included; records are getRowLength() - 1.
  int getRowLength() const { return _rows ? static_cast<int>(_rows->size()) : 0; }
  // The largest field count of any row read.
  int getColLength() const { return _colLength; }
  // Cell by position; "" outside the table or past the end of a short row.
  std::string getData(int row, int column) const;
  // First column position whose title equals `title`, or -1.
  int findColNoByTitler(const std::string& title) const;

  // The splitting steps, public so the quirks above can be checked directly.
  static std::vector<std::string> rowSplit(const std::string& text, char separator);
  static std::vector<std::string> fieldSplit(const std::string& line, char separator);
  // One field starting at `start`: its text, with `end` set to where the
  // separator after it is taken to be.
  static std::string getFieldNoQuoted(const std::string& line, size_t start, char separator, size_t& end);
  static std::string getFieldWithQuoted(const std::string& line, size_t start, size_t& end);

 private:
  using Rows = std::vector<std::vector<std::string>>;
  // The rows held, shared with the kept file they came from until this
  // reader appends (a copied reader shares them too).
  Rows& ownRows();

  std::string _separator = ",";
  std::shared_ptr<Rows> _rows;
  int _colLength = 0;
};

// The long-lived tables: empty readers from process start, filled once by the
// loading scene and read by every subsystem for the life of the process.
// Each points at a reader that always exists; a test may fill it with
// resolveText() or point it at a reader of its own.
extern CSVHelper* g_cardfactorcsvhelper;
extern CSVHelper* g_cardlevelfactorcsvhelper;
extern CSVHelper* g_cardlevelupexpcsvhelper;
extern CSVHelper* g_cardcolorfactorcsvhelper;
extern CSVHelper* g_cardstarfactorcsvhelper;
extern CSVHelper* g_playerlevelupexpcsvhelper;
extern CSVHelper* g_cardstarlevelupcostcsvhelper;
extern CSVHelper* g_cardpinjielevelupcostcsvhelper;
extern CSVHelper* g_onefiveskilllevelcsvhelper;
extern CSVHelper* g_otherskilllevelcsvhelper;
extern CSVHelper* g_shengjiebaoshicsvhelper;
extern CSVHelper* g_shengjiejuanzhoucsvhelper;
extern CSVHelper* g_skillcsvhelper;
extern CSVHelper* g_zhuangbeiqianghuacostcsvhelper;
extern CSVHelper* g_vipcsvhelper;
extern CSVHelper* g_zhuangbeilevelupbuffcsvhelper;
extern CSVHelper* g_zhuangbeipinjiebuffcsvhelper;
extern CSVHelper* g_pinjielevelupcostcsvhelper;
extern CSVHelper* g_tianshuxiaoguocsvhelper;
extern CSVHelper* g_shenqicsvhelper;
extern CSVHelper* g_mijicsvhelper;
extern CSVHelper* g_shenqilevelcsvhelper;
extern CSVHelper* g_qiyuanbasecsvhelper;
extern CSVHelper* g_qiyuanxiaoguocsvhelper;

// One long-lived table: its file and the global that holds it.
struct LongLivedTable {
  const char* fileName;
  CSVHelper** reader;
};
// The 24 long-lived tables in the order the loading scene fills them.
const std::vector<LongLivedTable>& longLivedTables();
// Fills every long-lived reader from its file (each emptied first, so a second
// call reloads rather than appends).  Returns how many files had text.
int loadLongLivedTables();
// Empties every long-lived reader and points each back at its own object.
void resetLongLivedTables();

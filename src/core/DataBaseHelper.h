#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

struct sqlite3;
struct sqlite3_stmt;

// Rows of a query: one text per selected column, in select order; NULL reads
// as "".
using QueryRows = std::vector<std::vector<std::string>>;

// The one connection to the game database, for the life of the process.
extern sqlite3* g_sqlpDB;
// SQLite's error text and result code of the last statement run.
extern std::string g_sqlerrMsg;
extern int g_sqlresult;
// Rows gathered by the row callback for the statement being run; valid only
// until the next database operation.
extern QueryRows g_sqlrerorddata;

// The game database: every operation builds its statement as text from the
// game's own numbers and fixed texts (the game has no text input), runs it on
// the one connection and reports failure by its result and one log line.
// Frame thread only; not reentrant from inside a row callback.
class DataBaseHelper {
 public:
  // Opens <writable path>gamedata.db with the install's database key.
  static bool openMyGameDB();
  // Opens `path` keyed with `key` for the page cipher of the game's file
  // format, checks that the key reads the file and that SQLite's quick check
  // finds it whole.  False (logged with the file and the cause, the key never
  // written anywhere) when it cannot be opened, the key does not fit the file
  // or the file is damaged; the connection is then closed, so nothing can
  // overwrite or "repair" a save that is there but unreadable.
  static bool openDataBase(const std::string& path, const std::string& key);
  static bool isOpen() { return g_sqlpDB != nullptr; }
  // Sets `db` to the page cipher of the game's file format (for a key given
  // after it); false when the library refuses it.
  static bool useGameCipher(sqlite3* db);

  // Why the last openDataBase() failed.
  enum class OpenFailure {
    None,
    // Nothing could be opened or made at the path (no key configured, a
    // folder that cannot be reached): there is no save there to protect.
    CannotOpen,
    // A save is there but does not read as this game's file: another key,
    // not a database, truncated or damaged.  It is left exactly as it is.
    Unreadable,
  };
  static OpenFailure lastOpenFailure();
  // The cause of that failure in SQLite's words ("" after a successful open).
  static const std::string& lastOpenFailureCause();
  // Closes the connection (tests, and the end of the benchmark).
  static void closeDB();

  static QueryRows getTableDataInfo(const std::string& table, const std::string& condition);
  static QueryRows getTableTopNDataInfo(const std::string& table, const std::string& condition, int n);
  // The named columns only ("cardid,level"), in that order: a long list
  // that needs few of a wide row's columns.
  static QueryRows getTableColumnsInfo(const std::string& table, const std::string& columns,
                                       const std::string& condition);
  // The same for columns that hold numbers, read as numbers (0 for a NULL or
  // a text that is none): a list of hundreds of rows, never turned into text
  // and back.
  static std::vector<std::vector<int64_t>> getTableColumnsNumbers(const std::string& table, const std::string& columns,
                                                                   const std::string& condition);
  // The same cells row after row in one vector, each row as many as the
  // columns asked for: hundreds of rows without an allocation a row.
  static std::vector<int64_t> getTableColumnsNumbersFlat(const std::string& table, const std::string& columns,
                                                         const std::string& condition);
  static std::string getCellDataByIDAndColName(const std::string& table, int id, const std::string& column);
  static int getCellIntDataByIDAndColName(const std::string& table, int id, const std::string& column);
  static int64_t getCellInt64DataByIDAndColName(const std::string& table, int id, const std::string& column);
  static std::string getCellDataByConditionString(const std::string& table, const std::string& column,
                                                  const std::string& condition);
  static int getCellIntDataByConditionString(const std::string& table, const std::string& column,
                                             const std::string& condition);
  static int64_t getCellInt64DataByConditionString(const std::string& table, const std::string& column,
                                                   const std::string& condition);
  static int getDataIDByConditionString(const std::string& table, const std::string& condition);
  // 0 on failure as well as for no rows.
  static int getRowCountByConditionString(const std::string& table, const std::string& condition);

  // A text value as SQL text: in single quotes, any quote inside doubled, so
  // that no text can break out of its quotes; a NUL byte, which would end the
  // statement text, is spliced in as char(0).  Every text that comes from a
  // table, a setting or the device goes into a statement through here.
  static std::string quoted(const std::string& text);

  // Text values carry their own single quotes: "'2017-01-01'" (see quoted()).
  static bool updateCellDataByIDAndColName(const std::string& table, int id, const std::string& column,
                                           const std::string& value);
  static bool updateCellDataByCondistionString(const std::string& table, const std::string& column,
                                               const std::string& value, const std::string& condition);
  static bool insertData(const std::string& table, const std::string& columns, const std::string& values);
  static bool deleteDataByConditionString(const std::string& table, const std::string& condition);

  // Runs the statements all or nothing: on the first failure the rest are
  // skipped, everything is rolled back and the result is false.  Inside a
  // ScopedTransaction it joins that transaction (and a failure dooms it).
  static bool operateDataBaseByTransition(const std::vector<std::string>& statements);

  // Runs one statement with no result rows; false (logged) on failure.
  static bool executeStatement(const std::string& sql);

  // Collects one result row of the statement being run: appends the row's
  // texts, whole (a NUL inside a text included), to g_sqlrerorddata, each cell
  // also a debug line.
  static void loadRecord(sqlite3_stmt* row);

  // Called when a write could not be stored because of the storage itself
  // (disk full, folder or file not writable, I/O error): once the action's
  // unit has ended (rolled back), so a full disk gives one notice per
  // refused action and not one per statement, and a second refused action
  // is told as the first was.  Null (the default) reports nothing beyond the
  // log line.
  using StorageFailureHandler = std::function<void(const std::string& cause)>;
  static void setStorageFailureHandler(StorageFailureHandler handler);

  // One player action's statements as one unit: created before the first
  // write, commit() after the last.  Leaving the scope without commit(), or
  // any statement failing while it is open, rolls every write of the action
  // back, so a kill or an error at any moment leaves all of them or none.
  // Nested scopes join the outermost one: only the outermost commits, and a
  // failure or an uncommitted exit of an inner one dooms the whole.
  class ScopedTransaction {
   public:
    ScopedTransaction();
    ~ScopedTransaction();
    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;

    // True when the writes of this scope are (or, for an inner scope, will
    // be, if the outer one commits) kept; false when they were rolled back.
    bool commit();
    // Gives the whole unit up now.
    void rollback();
    // False when the transaction could not be begun or has been doomed.
    bool ok() const;

   private:
    bool _done = false;
    bool _began = false;
  };

  // Posts a notice of a change: at once outside a transaction, else when the
  // outermost scope commits (and never, when the action is rolled back), so
  // no observer hears of a change that is not stored.  The same notice asked
  // for twice in one action is posted once.
  static void postAfterCommit(const std::string& name, const eng::Value& object = eng::Value());

  // The transaction in progress: depth of nested scopes (0 = none), and
  // whether a failure has doomed it.
  static int transactionDepth();
  static bool transactionDoomed();
  // Writes committed to the file since the process started (each costs a
  // sync to storage), for tests and benchmarks.
  static uint64_t commitCount();

 private:
  // Opens (creating when absent) the file at `path` as the one connection,
  // not yet keyed; false (logged) when it cannot be opened.
  static bool initDB(const std::string& path);
};

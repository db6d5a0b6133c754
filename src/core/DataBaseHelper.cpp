#include "src/core/DataBaseHelper.h"

#include <filesystem>
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/NotificationCenter.h"
#include "sqlite3.h"
#include "src/core/TextNumbers.h"

sqlite3* g_sqlpDB = nullptr;
std::string g_sqlerrMsg;
int g_sqlresult = SQLITE_OK;
QueryRows g_sqlrerorddata;

namespace {

struct TransactionState {
  int depth = 0;
  bool doomed = false;
  // The outermost BEGIN went through and nothing has ended the transaction yet.
  bool open = false;
  // Notices of the action's changes, posted once its writes are kept.
  std::vector<std::pair<std::string, eng::Value>> notices;
};
TransactionState s_tx;
uint64_t s_commits = 0;

int countCommit(void*) {
  ++s_commits;
  return 0;  // never turns a commit into a rollback
}

struct OpenState {
  DataBaseHelper::OpenFailure failure = DataBaseHelper::OpenFailure::None;
  std::string cause;
};
OpenState s_open;

// Writes the storage refused: one notice per refused unit (an action, or a
// statement outside any), given once the unit that failed has ended.
struct StorageState {
  DataBaseHelper::StorageFailureHandler handler;
  // A failure waits for its unit to end; it dooms the unit, so the end
  // always reports it and nothing kept can follow it.
  bool pending = false;
  bool opening = false;  // the checks at open report through the open's result
  std::string cause;
};
StorageState s_storage;

// Statements run again and again with the same text (a hero's row, a count
// of claimed rows) are kept prepared by their text, so that running one
// again costs its steps and not another parse: the parse took as long as the
// steps.  The least recently used go first; all go before the connection
// closes, which refuses to close while any is kept.
class PreparedStatements {
 public:
  // The kept statement of exactly this text, taken out of the cache (so a
  // statement run from inside another's row callback is prepared afresh), or
  // null.
  sqlite3_stmt* take(const std::string& sql) {
    const auto at = _index.find(sql);
    if (at == _index.end()) return nullptr;
    sqlite3_stmt* stmt = at->second->second;
    _order.erase(at->second);
    _index.erase(at);
    return stmt;
  }
  // Keeps a statement that ran to its end, reset for its next run.
  void give(const std::string& sql, sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    if (_index.count(sql)) {
      sqlite3_finalize(stmt);
      return;
    }
    _order.emplace_front(sql, stmt);
    _index.emplace(sql, _order.begin());
    if (_order.size() > kKept) {
      sqlite3_finalize(_order.back().second);
      _index.erase(_order.back().first);
      _order.pop_back();
    }
  }
  void clear() {
    for (auto& kept : _order) sqlite3_finalize(kept.second);
    _order.clear();
    _index.clear();
  }

 private:
  static constexpr size_t kKept = 256;
  std::list<std::pair<std::string, sqlite3_stmt*>> _order;  // most recent first
  std::unordered_map<std::string, std::list<std::pair<std::string, sqlite3_stmt*>>::iterator> _index;
};
PreparedStatements s_prepared;

// A notice without an object travels as none, as a direct post would send it.
void postNotice(const std::string& name, const eng::Value& object) {
  eng::NotificationCenter::getInstance()->postNotification(name, object.isNull() ? nullptr : &object);
}

bool isStorageFailure(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

void reportStorageFailure() {
  if (!s_storage.pending) return;
  s_storage.pending = false;
  eng::log("存档写入失败，本次改动没有保存: %s", s_storage.cause.c_str());
  // Copied: the handler may replace itself.
  const DataBaseHelper::StorageFailureHandler handler = s_storage.handler;
  if (handler) handler(s_storage.cause);
}

void noteStorageFailure() {
  if (s_storage.opening) return;
  s_storage.pending = true;
  s_storage.cause = g_sqlerrMsg;
  if (s_tx.depth == 0) reportStorageFailure();
}

void endTransactionByRollback() {
  if (s_tx.open && g_sqlpDB && !sqlite3_get_autocommit(g_sqlpDB)) {
    char* err = nullptr;
    const int rc = sqlite3_exec(g_sqlpDB, "ROLLBACK", nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
      eng::log("回滚事务失败，错误码:%d ，错误原因:%s\n", rc, err ? err : sqlite3_errmsg(g_sqlpDB));
    }
    sqlite3_free(err);
  }
  s_tx.open = false;
}

// A failure inside a transaction ends it at once: what ran so far is rolled
// back and the rest of the unit is refused, so it can never half-apply.
void doomTransaction() {
  if (s_tx.depth == 0 || s_tx.doomed) return;
  s_tx.doomed = true;
  endTransactionByRollback();
}

// Runs every statement of `sql` in turn, stopping at the first failure; rows
// go to `onRow`, by default to g_sqlrerorddata.  Returns the result code.
int run(const std::string& sql, const std::function<void(sqlite3_stmt*)>& onRow = DataBaseHelper::loadRecord) {
  g_sqlrerorddata.clear();
  if (!g_sqlpDB) {
    g_sqlresult = SQLITE_MISUSE;
    g_sqlerrMsg = "database not open";
    return g_sqlresult;
  }
  if (s_tx.depth > 0 && s_tx.doomed) {
    g_sqlresult = SQLITE_ABORT;
    g_sqlerrMsg = "transaction already rolled back";
    return g_sqlresult;
  }
  const char* next = sql.c_str();
  const char* const end = next + sql.size();
  int rc = SQLITE_OK;
  while (rc == SQLITE_OK && next < end) {
    // Text of a single statement is kept prepared; text of several is
    // prepared statement by statement each time.
    sqlite3_stmt* stmt = next == sql.c_str() ? s_prepared.take(sql) : nullptr;
    bool keep = stmt != nullptr;
    if (stmt) {
      next = end;
    } else {
      const char* rest = nullptr;
      rc = sqlite3_prepare_v3(g_sqlpDB, next, static_cast<int>(end - next), SQLITE_PREPARE_PERSISTENT, &stmt,
                              &rest);
      if (rc != SQLITE_OK) {
        g_sqlerrMsg = sqlite3_errmsg(g_sqlpDB);
        break;
      }
      const bool whole = next == sql.c_str() && std::string_view(rest, end - rest).find_first_not_of(" \t\r\n;") ==
                                                      std::string_view::npos;
      const bool advanced = rest > next;
      next = whole ? end : rest;
      if (!stmt) {
        if (!advanced) break;  // nothing left but blanks or comments
        continue;
      }
      keep = whole;
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
    if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    } else {
      g_sqlerrMsg = sqlite3_errmsg(g_sqlpDB);
    }
    if (keep && rc == SQLITE_OK) {
      s_prepared.give(sql, stmt);
    } else {
      sqlite3_finalize(stmt);
    }
  }
  g_sqlresult = rc;
  if (rc == SQLITE_OK) {
    g_sqlerrMsg.clear();
    return rc;
  }
  doomTransaction();
  if (isStorageFailure(rc)) noteStorageFailure();
  return rc;
}

QueryRows select(const std::string& sql) {
  if (run(sql) != SQLITE_OK) {
    eng::log("查询记录失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
  }
  // Handed over, not copied: a list of hundreds of rows would be copied cell by cell.
  QueryRows rows = std::move(g_sqlrerorddata);
  g_sqlrerorddata.clear();
  return rows;
}

std::string firstCell(const std::string& sql) {
  const QueryRows rows = select(sql);
  if (rows.empty() || rows.front().empty()) return std::string();
  return rows.front().front();
}

bool runLogged(const std::string& sql, const char* failureFormat) {
  if (run(sql) == SQLITE_OK) return true;
  eng::log(failureFormat, g_sqlresult, g_sqlerrMsg.c_str());
  return false;
}

}  // namespace

void DataBaseHelper::loadRecord(sqlite3_stmt* row) {
  const int columns = sqlite3_column_count(row);
  std::vector<std::string> cells;
  cells.reserve(static_cast<size_t>(columns));
  const bool trace = eng::debugLoggingEnabled();
  for (int i = 0; i < columns; ++i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, i));
    const int bytes = sqlite3_column_bytes(row, i);
    cells.emplace_back(text ? std::string(text, static_cast<size_t>(bytes)) : std::string());
    if (trace) eng::logAt(eng::LogLevel::Debug, "%s: %s \n", sqlite3_column_name(row, i), cells.back().c_str());
  }
  g_sqlrerorddata.push_back(std::move(cells));
}

void DataBaseHelper::setStorageFailureHandler(StorageFailureHandler handler) {
  s_storage.handler = std::move(handler);
}

DataBaseHelper::OpenFailure DataBaseHelper::lastOpenFailure() { return s_open.failure; }

const std::string& DataBaseHelper::lastOpenFailureCause() { return s_open.cause; }

bool DataBaseHelper::initDB(const std::string& path) {
  closeDB();
  sqlite3* db = nullptr;
  g_sqlresult = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (g_sqlresult != SQLITE_OK) {
    g_sqlerrMsg = db ? sqlite3_errmsg(db) : "out of memory";
    eng::log("打开数据库失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
    sqlite3_close(db);
    return false;
  }
  g_sqlpDB = db;
  sqlite3_commit_hook(db, countCommit, nullptr);
  return true;
}

namespace {

// Something with content is at `path`: a save that must never be written
// over.  An absent or empty file is a save that is lost, made afresh.
bool saveIsThere(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return false;
  if (!std::filesystem::is_regular_file(status)) return true;
  return std::filesystem::file_size(path, ec) > 0 || ec;
}

}  // namespace

bool DataBaseHelper::useGameCipher(sqlite3* db) {
  return sqlite3mc_config(db, "cipher", CODEC_TYPE_AES128) == CODEC_TYPE_AES128 &&
         sqlite3mc_config_cipher(db, "aes128cbc", "legacy", 1) == 1;
}

bool DataBaseHelper::openDataBase(const std::string& path, const std::string& key) {
  closeDB();
  s_open = OpenState{};
  const bool saveThere = saveIsThere(path);
  const auto fail = [&](const std::string& cause) {
    closeDB();
    s_open.failure = saveThere ? OpenFailure::Unreadable : OpenFailure::CannotOpen;
    s_open.cause = cause;
    if (saveThere) eng::log("存档无法读取，文件保持原样: %s，原因: %s", path.c_str(), cause.c_str());
    return false;
  };
  if (key.empty()) {
    // An empty key would silently write an unencrypted file.
    eng::log("打开数据库失败，错误码:%d ，错误原因:%s\n", SQLITE_AUTH, "no database key configured");
    return fail("no database key configured");
  }
  if (!initDB(path)) return fail(g_sqlerrMsg);
  // The cipher and its legacy page layout must be chosen before the key is
  // given, and the key before any statement touches the file.  Any failure
  // closes the connection again, so nothing can overwrite a file written with
  // another key.
  if (!useGameCipher(g_sqlpDB)) {
    eng::log("数据库加密设置失败，错误码:%d ，错误原因:%s\n", SQLITE_ERROR, "cipher aes128cbc legacy=1 refused");
    return fail("cipher aes128cbc legacy=1 refused");
  }
  g_sqlresult = sqlite3_key(g_sqlpDB, key.data(), static_cast<int>(key.size()));
  if (g_sqlresult != SQLITE_OK) {
    g_sqlerrMsg = sqlite3_errmsg(g_sqlpDB);
    eng::log("数据库密钥设置失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
    return fail(g_sqlerrMsg);
  }
  struct Opening {
    Opening() { s_storage.opening = true; }
    ~Opening() { s_storage.opening = false; }
  } opening;
  // Keying succeeds whatever the key; only a read shows whether it fits.
  if (run("SELECT count(*) FROM sqlite_master") != SQLITE_OK) {
    eng::log("数据库密钥校验失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
    return fail(g_sqlerrMsg);
  }
  // A file can decrypt and still be damaged (a torn copy, a flipped block);
  // the quick check reads every page of every table once.
  const int rc = run("PRAGMA quick_check(1)");
  const std::string verdict = rc == SQLITE_OK && !g_sqlrerorddata.empty() && !g_sqlrerorddata[0].empty()
                                  ? g_sqlrerorddata[0][0]
                                  : g_sqlerrMsg;
  if (rc != SQLITE_OK || verdict != "ok") {
    eng::log("数据库完整性检查失败，错误码:%d ，错误原因:%s\n", rc, verdict.c_str());
    return fail("quick_check: " + verdict);
  }
  g_sqlrerorddata.clear();
  g_sqlerrMsg.clear();
  return true;
}

void DataBaseHelper::closeDB() {
  if (!g_sqlpDB) return;
  if (s_tx.depth > 0) doomTransaction();
  s_prepared.clear();
  sqlite3_close(g_sqlpDB);
  g_sqlpDB = nullptr;
  s_tx = TransactionState{};
  s_storage.pending = false;
}

QueryRows DataBaseHelper::getTableDataInfo(const std::string& table, const std::string& condition) {
  return select("select * from " + table + " where " + condition + ";");
}

QueryRows DataBaseHelper::getTableColumnsInfo(const std::string& table, const std::string& columns,
                                              const std::string& condition) {
  return select("select " + columns + " from " + table + " where " + condition + ";");
}

namespace {

// Hands each row of a select of numbers to `onRow`; false when it failed,
// which is logged.
bool selectNumbers(const std::string& table, const std::string& columns, const std::string& condition,
                   const std::function<void(sqlite3_stmt* row, int columnCount)>& onRow) {
  const int rc = run("select " + columns + " from " + table + " where " + condition + ";",
                     [&onRow](sqlite3_stmt* row) { onRow(row, sqlite3_column_count(row)); });
  if (rc == SQLITE_OK) return true;
  eng::log("查询记录失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
  return false;
}

}  // namespace

std::vector<std::vector<int64_t>> DataBaseHelper::getTableColumnsNumbers(const std::string& table,
                                                                        const std::string& columns,
                                                                        const std::string& condition) {
  std::vector<std::vector<int64_t>> rows;
  const bool read = selectNumbers(table, columns, condition, [&rows](sqlite3_stmt* row, int n) {
    std::vector<int64_t>& cells = rows.emplace_back(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) cells[static_cast<size_t>(i)] = sqlite3_column_int64(row, i);
  });
  if (!read) rows.clear();  // as a failed select: none, never a part
  return rows;
}

std::vector<int64_t> DataBaseHelper::getTableColumnsNumbersFlat(const std::string& table, const std::string& columns,
                                                                const std::string& condition) {
  std::vector<int64_t> cells;
  // Room for a long list's worth at once: grown by doubling through hundreds
  // of rows, the vector cost as much as the rows' reading.
  cells.reserve(2048);
  const bool read = selectNumbers(table, columns, condition, [&cells](sqlite3_stmt* row, int n) {
    for (int i = 0; i < n; ++i) cells.push_back(sqlite3_column_int64(row, i));
  });
  if (!read) cells.clear();
  return cells;
}

QueryRows DataBaseHelper::getTableTopNDataInfo(const std::string& table, const std::string& condition, int n) {
  return select("select * from " + table + " where " + condition + " limit 0," + std::to_string(n) + ";");
}

std::string DataBaseHelper::getCellDataByIDAndColName(const std::string& table, int id, const std::string& column) {
  return firstCell("select " + column + " from " + table + " where id=" + std::to_string(id) + ";");
}

int DataBaseHelper::getCellIntDataByIDAndColName(const std::string& table, int id, const std::string& column) {
  return core::atoiLike(getCellDataByIDAndColName(table, id, column));
}

int64_t DataBaseHelper::getCellInt64DataByIDAndColName(const std::string& table, int id, const std::string& column) {
  return core::atollLike(getCellDataByIDAndColName(table, id, column));
}

std::string DataBaseHelper::getCellDataByConditionString(const std::string& table, const std::string& column,
                                                         const std::string& condition) {
  return firstCell("select " + column + " from " + table + " where " + condition);
}

int DataBaseHelper::getCellIntDataByConditionString(const std::string& table, const std::string& column,
                                                    const std::string& condition) {
  return core::atoiLike(getCellDataByConditionString(table, column, condition));
}

int64_t DataBaseHelper::getCellInt64DataByConditionString(const std::string& table, const std::string& column,
                                                          const std::string& condition) {
  return core::atollLike(getCellDataByConditionString(table, column, condition));
}

int DataBaseHelper::getDataIDByConditionString(const std::string& table, const std::string& condition) {
  return core::atoiLike(firstCell("select id from " + table + " where " + condition));
}

int DataBaseHelper::getRowCountByConditionString(const std::string& table, const std::string& condition) {
  return core::atoiLike(firstCell("select count(*) from " + table + " where " + condition));
}

std::string DataBaseHelper::quoted(const std::string& text) {
  std::string out = "'";
  bool spliced = false;
  for (char c : text) {
    if (c == '\0') {
      out += "'||char(0)||'";
      spliced = true;
      continue;
    }
    out += c;
    if (c == '\'') out += '\'';
  }
  out += "'";
  // In parentheses, so the spliced text stays one operand wherever it goes.
  return spliced ? "(" + out + ")" : out;
}

bool DataBaseHelper::updateCellDataByIDAndColName(const std::string& table, int id, const std::string& column,
                                                  const std::string& value) {
  return runLogged("update " + table + " set " + column + "=" + value + " where id=" + std::to_string(id) + ";",
                   "查询记录失败，错误码:%d ，错误原因:%s\n");
}

bool DataBaseHelper::updateCellDataByCondistionString(const std::string& table, const std::string& column,
                                                      const std::string& value, const std::string& condition) {
  return runLogged("update " + table + " set " + column + "=" + value + " where " + condition + ";",
                   "查询记录失败，错误码:%d ，错误原因:%s\n");
}

bool DataBaseHelper::insertData(const std::string& table, const std::string& columns, const std::string& values) {
  return runLogged("insert into " + table + "(" + columns + ") values(" + values + ");",
                   "插入记录失败，错误码:%d ，错误原因:%s\n");
}

bool DataBaseHelper::deleteDataByConditionString(const std::string& table, const std::string& condition) {
  return runLogged("delete from " + table + " where " + condition, "删除记录失败，错误码:%d ，错误原因:%s\n");
}

bool DataBaseHelper::executeStatement(const std::string& sql) {
  return runLogged(sql, "操作记录失败，错误码:%d ，错误原因:%s\n");
}

bool DataBaseHelper::operateDataBaseByTransition(const std::vector<std::string>& statements) {
  ScopedTransaction tx;
  if (!tx.ok()) return false;
  for (const std::string& sql : statements) {
    if (!executeStatement(sql)) return false;  // the scope rolls everything back
  }
  return tx.commit();
}

uint64_t DataBaseHelper::commitCount() { return s_commits; }

int DataBaseHelper::transactionDepth() { return s_tx.depth; }
bool DataBaseHelper::transactionDoomed() { return s_tx.doomed; }

DataBaseHelper::ScopedTransaction::ScopedTransaction() {
  _began = true;
  if (s_tx.depth++ > 0) return;  // joins the transaction already open
  s_tx.doomed = false;
  s_tx.open = false;
  if (run("BEGIN") != SQLITE_OK) {
    eng::log("启动事务失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
    s_tx.doomed = true;
    return;
  }
  s_tx.open = true;
}

DataBaseHelper::ScopedTransaction::~ScopedTransaction() {
  if (!_done) rollback();
}

bool DataBaseHelper::ScopedTransaction::ok() const { return _began && !_done && !s_tx.doomed; }

void DataBaseHelper::ScopedTransaction::rollback() {
  if (_done) return;
  _done = true;
  if (s_tx.depth > 1) {
    // An inner unit given up takes the whole action with it.
    doomTransaction();
    --s_tx.depth;
    return;
  }
  endTransactionByRollback();
  s_tx = TransactionState{};
  reportStorageFailure();
}

bool DataBaseHelper::ScopedTransaction::commit() {
  if (_done) return false;
  _done = true;
  if (s_tx.depth > 1) {
    --s_tx.depth;
    return !s_tx.doomed;
  }
  bool kept = false;
  if (!s_tx.doomed && s_tx.open && g_sqlpDB) {
    char* err = nullptr;
    g_sqlresult = sqlite3_exec(g_sqlpDB, "COMMIT", nullptr, nullptr, &err);
    if (g_sqlresult == SQLITE_OK) {
      kept = true;
      s_tx.open = false;
    } else {
      g_sqlerrMsg = err ? err : sqlite3_errmsg(g_sqlpDB);
      eng::log("提交事务失败，错误码:%d ，错误原因:%s\n", g_sqlresult, g_sqlerrMsg.c_str());
      if (isStorageFailure(g_sqlresult)) noteStorageFailure();
    }
    sqlite3_free(err);
  }
  if (!kept) endTransactionByRollback();
  auto notices = std::move(s_tx.notices);
  s_tx = TransactionState{};
  if (!kept) reportStorageFailure();
  // Observers may read (and write) the database; the transaction is over.
  if (kept)
    for (const auto& [name, object] : notices) postNotice(name, object);
  return kept;
}

void DataBaseHelper::postAfterCommit(const std::string& name, const eng::Value& object) {
  if (s_tx.depth > 0) {
    // An action of many grants redraws the bars once, not once per grant.
    for (const auto& [queuedName, queued] : s_tx.notices)
      if (queuedName == name && queued == object) return;
    s_tx.notices.emplace_back(name, object);
    return;
  }
  postNotice(name, object);
}

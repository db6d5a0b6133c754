#include "src/sim/SimDatabase.h"

#include "sqlite3.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"

namespace sim {

namespace {

// The single value a pragma reads back, "" when there is no connection or
// the read fails.
std::string pragmaValue(const char* name) {
  if (!g_sqlpDB) return "";
  std::string value;
  const auto keep = [](void* out, int columns, char** texts, char**) {
    if (columns > 0 && texts[0]) *static_cast<std::string*>(out) = texts[0];
    return 0;
  };
  const std::string sql = std::string("PRAGMA ") + name;
  if (sqlite3_exec(g_sqlpDB, sql.c_str(), keep, &value, nullptr) != SQLITE_OK) return "";
  return value;
}

}  // namespace

UnsyncedWrites::UnsyncedWrites() {
  if (!g_sqlpDB) return;
  const std::string synchronous = pragmaValue("synchronous");
  _synchronous = synchronous.empty() ? -1 : std::stoi(synchronous);
  _journal = pragmaValue("journal_mode");
  DataBaseHelper::executeStatement("PRAGMA synchronous=OFF");
  pragmaValue("journal_mode=MEMORY");
  // One connection holds the file for the run: no lock taken and dropped
  // around every statement, and the page cache stays valid between them.
  _locking = pragmaValue("locking_mode");
  pragmaValue("locking_mode=EXCLUSIVE");
}

UnsyncedWrites::~UnsyncedWrites() {
  if (!g_sqlpDB) return;
  // The lock goes with the next read once the normal mode is back.
  if (!_locking.empty()) {
    pragmaValue(("locking_mode=" + _locking).c_str());
    pragmaValue("schema_version");
  }
  if (!_journal.empty()) pragmaValue(("journal_mode=" + _journal).c_str());
  if (_synchronous >= 0) DataBaseHelper::executeStatement(core::textf("PRAGMA synchronous=%i", _synchronous));
}

}  // namespace sim

// A save file of any content, opened as at start: refused or opened, and when
// refused, never written.  The input is the save's plain database; it is
// keyed the way the game keys its saves before the game opens it, so a
// mutation lands in the pages the reader walks instead of in cipher text
// that never decrypts to a database.  Once open, every table is read back.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "sqlite3.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"

namespace {

constexpr const char* kKey = "abcdefg12345678";

std::string scratchFile() {
  const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(dir) + "/wuxia-fuzz-save-" + std::to_string(getpid()) + ".db";
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Encrypts the plain database at `path` with the game's cipher and key;
// false when SQLite does not take the bytes as a database at all.
bool keyInPlace(const std::string& path) {
  sqlite3* db = nullptr;
  bool keyed = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
               DataBaseHelper::useGameCipher(db) &&
               sqlite3_rekey(db, kKey, static_cast<int>(std::string(kKey).size())) == SQLITE_OK;
  sqlite3_close(db);
  return keyed;
}

void readEverything() {
  for (const std::string& table : GameSchema::tableNames()) {
    DataBaseHelper::getRowCountByConditionString(table, "1=1");
    DataBaseHelper::getTableTopNDataInfo(table, "1=1", 64);
  }
  DataBaseHelper::getCellInt64DataByIDAndColName(GameSchema::kPlayer, 1, "expsum");
  DataBaseHelper::getTableColumnsNumbers(GameSchema::kCards, "cardid,level,starlevel,zhanli", "playerid=1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << fuzz::text(data, size);
  }
  for (const char* suffix : {"-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
  // Bytes that are no plain database at all are tried as they are: a save
  // of another key, a torn copy.
  keyInPlace(path);
  const std::string bytes = bytesOf(path);
  const bool opened = DataBaseHelper::openDataBase(path, kKey);
  if (opened) readEverything();
  DataBaseHelper::closeDB();
  // A refused save is the player's progress: it stays byte for byte.
  if (!opened && bytesOf(path) != bytes) std::abort();
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
  return 0;
}

// A save file of any bytes, opened as at start: refused or opened, and when
// refused, never written.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "src/core/DataBaseHelper.h"

namespace {

std::string scratchFile() {
  const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(dir) + "/wuxia-fuzz-save-" + std::to_string(getpid()) + ".db";
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFile();
  const std::string bytes = fuzz::text(data, size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  const bool opened = DataBaseHelper::openDataBase(path, "abcdefg12345678");
  DataBaseHelper::closeDB();
  // A refused save is the player's progress: it stays byte for byte.
  if (!opened && bytesOf(path) != bytes) std::abort();
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
  return 0;
}

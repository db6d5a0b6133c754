// The settings store's file over any bytes: loaded as at start, then every
// key the game reads, read each way.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/platform/UserDefault.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string scratchFile() {
  const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(dir) + "/wuxia-fuzz-settings-" + std::to_string(getpid()) + ".xml";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  eng::UserDefault store(path);
  for (const char* key : {"SOUNDKEY", "PLAYERIDKEY", "NEWDATABASEINITKEY", "SHOWEDSTORYKEY", "BATTLESPEEDKEY",
                          "YICHOUCISHUKEY", "SHICHOUCISHUKEY", "CHOUCISHURIQIKEY", ""}) {
    store.getBoolForKey(key, true);
    store.getIntegerForKey(key, -1);
    store.getStringForKey(key, "d");
    store.hasKey(key);
  }
  std::remove(path.c_str());
  return 0;
}

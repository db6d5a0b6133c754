// The install's "system.conf" over any bytes: read over the shipped pairs as
// at start, then every setting the game asks of it.
#include "fuzz/FuzzSupport.h"
#include "src/core/SystemSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SystemSettings& settings = SystemSettings::getInstance();
  settings.loadFromText("database_key = abcdefg12345678\ntime_server = http://127.0.0.1:1/\n");
  settings.overlayText(fuzz::text(data, size));
  settings.databaseKey();
  settings.timeServerAddress();
  settings.statusServerAddress();
  settings.get("database_key", "d");
  settings.get("", "d");
  return 0;
}

// A reply of the time or the status server over any bytes, read the way the
// waiting layer reads it and, when accepted, stored and shown as a date.
#include "fuzz/FuzzSupport.h"
#include "src/core/GameTimeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body = fuzz::text(data, size);
  GameTimeData* record = GameTimeData::getInstance();
  int stamp = 0;
  if (GameTimeData::parseTimeReply(body, stamp)) {
    record->setTime(stamp);
    record->getGameTimeString();
  }
  int status = 0;
  if (GameTimeData::parseStatusReply(body, status)) record->setGameStatus(status);
  record->reset();
  return 0;
}

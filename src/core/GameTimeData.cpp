/*
 * Checks the text of server replies and holds the accepted time and status in one shared object.
 * Parsing and storing are separate steps: the parse functions are static and touch no stored
 * state, so a caller stores a value only after they return true.
 */
#include "src/core/GameTimeData.h"

#include <cctype>
#include <cstdio>
#include <limits>

#include "src/core/TextNumbers.h"
#include "src/core/TimeHelper.h"

namespace {

bool plainNumber(const std::string& body, int64_t& value) {
  size_t b = 0;
  size_t e = body.size();
  while (b < e && std::isspace(static_cast<unsigned char>(body[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(body[e - 1]))) --e;
  // For an empty or all-blank body both ends meet at body.size(), which substr accepts as a start,
  // so the parser gets an empty text.
  return core::parsePlainDecimal(body.substr(b, e - b), value);
}

}  // namespace

GameTimeData* GameTimeData::getInstance() {
  static GameTimeData* instance = new GameTimeData();  // lives for the process
  return instance;
}

void GameTimeData::setTime(int stamp) {
  const StandardTime t = TimeHelper::stamp_to_standard(stamp);
  _year = t.year;
  _month = t.month;
  _day = t.day;
  _hour = t.hour;
  _minute = t.minute;
  _second = t.second;
}

void GameTimeData::setGameStatus(int status) { _gameStatus = status; }

std::string GameTimeData::getGameTimeString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04i-%02i-%02i %02i:%02i:%02i", _year, _month, _day, _hour, _minute, _second);
  return buf;
}

bool GameTimeData::parseTimeReply(const std::string& body, int& stamp) {
  int64_t value = 0;
  if (!plainNumber(body, value)) return false;
  // Leave a day of headroom below the 32-bit limit so that the date rules can
  // still shift the moment by a day.
  constexpr int64_t kLatest = std::numeric_limits<int32_t>::max() - 86400;
  // Both bounds are themselves accepted; the upper one is 2147483647 - 86400 = 2147397247. On
  // failure `stamp` keeps the caller's value.
  if (value < kEarliestServerTime || value > kLatest) return false;
  stamp = static_cast<int>(value);
  return true;
}

bool GameTimeData::parseStatusReply(const std::string& body, int& status) {
  int64_t value = 0;
  if (!plainNumber(body, value) || (value != kStatusNormal && value != kStatusCrash)) return false;
  status = static_cast<int>(value);
  return true;
}

void GameTimeData::reset() { *this = GameTimeData(); }

#pragma once

#include <cstdint>
#include <string>

// The last server time and app status for the rest of the process.  The time
// is the server's answer as it arrived; it does not advance with the clock.
class GameTimeData {
 public:
  // App status: 1 normal, 2 makes every home hub built afterwards show the
  // "crash.png" picture.
  enum AppStatus { kStatusNormal = 1, kStatusCrash = 2 };

  static GameTimeData* getInstance();

  // The calendar fields become the stamp's local time.
  void setTime(int stamp);
  void setGameStatus(int status);
  int getGameStatus() const { return _gameStatus; }
  // "%04i-%02i-%02i %02i:%02i:%02i"; 2017-11-01 00:00:00 before any answer.
  std::string getGameTimeString() const;

  // A time reply is accepted only as a plain decimal count of seconds
  // (surrounding blanks allowed) after the initial date and within the
  // 32-bit stamp; anything else is a failed request.
  static bool parseTimeReply(const std::string& body, int& stamp);
  // A status reply is accepted only as a plain decimal 1 or 2.
  static bool parseStatusReply(const std::string& body, int& status);
  // Earliest accepted server time: 2017-11-01 00:00:00 UTC.
  static constexpr int64_t kEarliestServerTime = 1509494400;

  // Back to the values before any answer (tests).
  void reset();

 private:
  GameTimeData() = default;
  int _year = 2017;
  int _month = 11;
  int _day = 1;
  int _hour = 0;
  int _minute = 0;
  int _second = 0;
  int _gameStatus = kStatusNormal;
};

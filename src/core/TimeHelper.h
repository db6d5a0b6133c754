#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Calendar fields of a moment in local time.
struct StandardTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Moments are stored as "%04d-%02d-%02d %02d:%02d:%02d" in local time (a bare
// date means midnight) and measured in whole seconds since the epoch.  The
// clock and the time zone are injectable so that date rules can be tested at
// any moment and in any zone.
class TimeHelper {
 public:
  static std::string getnowtimeToStringEX();
  // Local-time stamp of a date-time text, or -1 when it is not a date.
  static int getstringToTimeEX(const std::string& text);
  // Now minus the text's moment, in seconds (negative for the future).
  static double getTimeIntervalFromNow(const std::string& text);
  // The text's moment moved by `seconds`, as date-time text.
  static std::string gettimeStringExbyTimeInterval(double seconds, const std::string& text);
  // Seconds from now to the next local midnight (86400 at midnight itself).
  static double getTodayRemainTimeFromNow();
  // Milliseconds since the epoch, with a fraction.
  static double getMillSecond();
  static StandardTime stamp_to_standard(int stamp);
  // A stamp as date-time text in local time.
  static std::string stampToString(int64_t stamp);

  // The clock: microseconds since the epoch.  Null restores the device clock.
  static void setClock(std::function<int64_t()> microsecondsNow);
  // Whole seconds since the epoch by the clock in use.
  static int64_t nowSeconds();
  // A POSIX TZ value ("CST-8", "EST5EDT,M3.2.0,M11.1.0") for every local-time
  // conversion; "" restores the device's own zone.
  static void setTimeZone(const std::string& posixTz);
};

/*
 * Converts between epoch seconds and local date-time text, on a clock and a time zone that can be
 * replaced. The current time is read through nowMicroseconds(), and calendar fields come from the
 * C library under the process's TZ, so setClock() and setTimeZone() change the result of later
 * calls everywhere. Date arithmetic goes from text to stamp and back to text, which makes whole
 * seconds its finest step.
 */
#include "src/core/TimeHelper.h"

#include <sys/time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/base/Log.h"
#include "src/core/TextNumbers.h"

namespace {

std::function<int64_t()> s_clock;

int64_t deviceMicroseconds() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

int64_t nowMicroseconds() { return s_clock ? s_clock() : deviceMicroseconds(); }

// The device's own TZ, captured before the first override.
struct OriginalZone {
  bool captured = false;
  // Empty after the capture means TZ was not set at all; restoring then removes the variable.
  std::optional<std::string> value;
};
OriginalZone s_originalZone;

std::tm localFields(int64_t stamp) {
  const time_t t = static_cast<time_t>(stamp);
  std::tm fields{};
  localtime_r(&t, &fields);
  return fields;
}

std::string format(const std::tm& f) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                f.tm_hour, f.tm_min, f.tm_sec);
  return buf;
}

}  // namespace

void TimeHelper::setClock(std::function<int64_t()> microsecondsNow) { s_clock = std::move(microsecondsNow); }

int64_t TimeHelper::nowSeconds() {
  const int64_t us = nowMicroseconds();
  // Rounds down before the epoch as well: -1 microsecond gives -1 second, where plain division
  // would give 0.
  return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

void TimeHelper::setTimeZone(const std::string& posixTz) {
  // Captured once only. A later call would find an earlier override in TZ and take it for the
  // device's own zone.
  if (!s_originalZone.captured) {
    const char* tz = std::getenv("TZ");
    s_originalZone.captured = true;
    if (tz) s_originalZone.value = tz;
  }
  if (!posixTz.empty()) {
    setenv("TZ", posixTz.c_str(), 1);
  } else if (s_originalZone.value) {
    setenv("TZ", s_originalZone.value->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // localtime_r need not look at a changed TZ by itself; tzset makes the new zone take effect.
  tzset();
}

std::string TimeHelper::stampToString(int64_t stamp) { return format(localFields(stamp)); }

std::string TimeHelper::getnowtimeToStringEX() { return stampToString(nowSeconds()); }

int TimeHelper::getstringToTimeEX(const std::string& text) {
  const size_t firstDash = text.find('-');
  if (firstDash == std::string::npos) {
    eng::log("strDateStr[%s] err \n", text.c_str());
    return -1;
  }
  const size_t secondDash = text.find('-', firstDash + 1);
  if (secondDash == std::string::npos) {
    eng::log("strDateStr[%s] err \n", text.c_str());
    return -1;
  }
  std::tm f{};
  f.tm_year = core::atoiLike(text.substr(0, firstDash)) - 1900;
  // The substring runs to the end of the text, but atoiLike stops at the next dash: "05-12
  // 08:00:00" reads as 5, which is month index 4.
  f.tm_mon = core::atoiLike(text.substr(firstDash + 1)) - 1;
  f.tm_mday = core::atoiLike(text.substr(secondDash + 1));
  const size_t space = text.find(' ', secondDash + 1);
  // Parts of the time that are missing keep the 0 they got from the empty initialiser, so "08:30"
  // after the date means second 0.
  if (space != std::string::npos) {
    f.tm_hour = core::atoiLike(text.substr(space + 1));
    const size_t colon = text.find(':', space + 1);
    if (colon != std::string::npos) {
      f.tm_min = core::atoiLike(text.substr(colon + 1));
      const size_t colon2 = text.find(':', colon + 1);
      if (colon2 != std::string::npos) f.tm_sec = core::atoiLike(text.substr(colon2 + 1));
    }
  }
  // Let the zone's own rules decide daylight saving: a text written by
  // getnowtimeToStringEX during summer time must read back as the same
  // moment, not one hour later.
  f.tm_isdst = -1;
  return static_cast<int>(mktime(&f));
}

double TimeHelper::getTimeIntervalFromNow(const std::string& text) {
  return static_cast<double>(nowSeconds() - getstringToTimeEX(text));
}

std::string TimeHelper::gettimeStringExbyTimeInterval(double seconds, const std::string& text) {
  const double moved = static_cast<double>(getstringToTimeEX(text)) + seconds;
  // A fraction of a second is cut off toward zero, not rounded.
  return stampToString(static_cast<int64_t>(std::trunc(moved)));
}

double TimeHelper::getTodayRemainTimeFromNow() {
  const std::string now = getnowtimeToStringEX();
  const std::string tomorrow = gettimeStringExbyTimeInterval(86400, now);
  // The first 11 characters are the date and the space after it, so the time of day is replaced by
  // midnight.
  const int midnight = getstringToTimeEX(tomorrow.substr(0, 11) + "00:00:00");
  return static_cast<double>(midnight - getstringToTimeEX(now));
}

double TimeHelper::getMillSecond() {
  const int64_t us = nowMicroseconds();
  // Seconds and remainder are converted apart: 1500250 microseconds give 1000.0 + 500.25 =
  // 1500.25.
  return static_cast<double>(us / 1000000) * 1000.0 + static_cast<double>(us % 1000000) / 1000.0;
}

StandardTime TimeHelper::stamp_to_standard(int stamp) {
  const std::tm f = localFields(stamp);
  eng::logAt(eng::LogLevel::Debug, "%d: %s\n", stamp, format(f).c_str());
  return StandardTime{f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

/*
 * Pins the conversions between local date text, epoch stamps and the game's server time record.
 * The fixture fixes the zone and lets each test freeze the clock, so expected values are plain
 * constants and do not depend on the machine or the day. Clock, zone and the GameTimeData record
 * are process-wide state, which is why teardown puts all three back. The reply parsers take only a
 * string and an output variable, so their test runs without the fixture.
 */
#include <gtest/gtest.h>

#include "src/core/GameTimeData.h"
#include "src/core/TimeHelper.h"

namespace {

// A fixed clock and a fixed zone for every date test; both restored after.
class TimeTest : public ::testing::Test {
 protected:
  // POSIX zone texts count westward, so "CST-8" means eight hours ahead of UTC. That is why
  // 1970-01-01 08:00:00 parses to stamp 0 below.
  void SetUp() override { TimeHelper::setTimeZone("CST-8"); }
  void TearDown() override {
    TimeHelper::setClock(nullptr);
    TimeHelper::setTimeZone("");
    // The record is a singleton, so a date or status set by one test would otherwise reach the
    // next; the record test relies on finding the initial date.
    GameTimeData::getInstance()->reset();
  }
  // Sets the clock to the local moment of `text`, plus microseconds.
  void at(const std::string& text, int64_t micros = 0) {
    // The text is read in the zone in force at this call, so a test that wants another zone must
    // set it before calling at().
    const int64_t stamp = TimeHelper::getstringToTimeEX(text);
    // The clock counts microseconds, hence the factor of 1000000. The lambda captures by copy
    // because it is called after at() has returned.
    TimeHelper::setClock([=] { return stamp * 1000000 + micros; });
  }
};

TEST_F(TimeTest, ParsesDateTimeTextInTheLocalZone) {
  struct Case {
    const char* text;
    int stamp;
  };
  const std::vector<Case> cases = {
      {"2017-11-01 00:00:00", 1509465600},
      {"2017-11-01", 1509465600},            // a bare date is midnight
      {"2017-11-01 08:30", 1509496200},      // missing seconds are 0
      {"2017-13-01 00:00:00", 1514736000},   // month 13 carries into January
      {"1970-01-01 08:00:00", 0},
      {"2017-11", -1},                       // a single dash is not a date
      {"nonsense", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeHelper::getstringToTimeEX(c.text), c.stamp) << c.text;
}

TEST_F(TimeTest, FormatsShiftsAndMeasuresFromTheInjectedClock) {
  at("2024-01-31 12:00:00", 250000);
  EXPECT_EQ(TimeHelper::getnowtimeToStringEX(), "2024-01-31 12:00:00");
  EXPECT_EQ(TimeHelper::gettimeStringExbyTimeInterval(86400, "2024-01-31 12:00:00"), "2024-02-01 12:00:00");
  // The sum is truncated, not the shift: a fraction back lands on the second before.
  EXPECT_EQ(TimeHelper::gettimeStringExbyTimeInterval(0.9, "2024-01-31 12:00:00"), "2024-01-31 12:00:00");
  // Half a second before 12:00:00 is 11:59:59.5, which truncates to 11:59:59. Truncating the shift
  // first would give 0 and leave 12:00:00.
  EXPECT_EQ(TimeHelper::gettimeStringExbyTimeInterval(-0.5, "2024-01-31 12:00:00"), "2024-01-31 11:59:59");
  EXPECT_DOUBLE_EQ(TimeHelper::getTimeIntervalFromNow("2024-01-31 11:00:00"), 3600.0);
  EXPECT_DOUBLE_EQ(TimeHelper::getTimeIntervalFromNow("2024-02-01"), -43200.0);  // the future is negative
  EXPECT_DOUBLE_EQ(TimeHelper::getMillSecond(),
                   static_cast<double>(TimeHelper::getstringToTimeEX("2024-01-31 12:00:00")) * 1000.0 + 250.0);
  // A leap day, so a conversion that ignores 29 February would show here.
  const StandardTime t = TimeHelper::stamp_to_standard(TimeHelper::getstringToTimeEX("2024-02-29 23:05:09"));
  EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
            (std::vector<int>{2024, 2, 29, 23, 5, 9}));
}

TEST_F(TimeTest, SecondsToMidnight) {
  at("2024-03-10 23:59:59");
  EXPECT_DOUBLE_EQ(TimeHelper::getTodayRemainTimeFromNow(), 1.0);
  at("2024-03-10 00:00:00");
  EXPECT_DOUBLE_EQ(TimeHelper::getTodayRemainTimeFromNow(), 86400.0);
  at("2024-12-31 18:00:00");
  EXPECT_DOUBLE_EQ(TimeHelper::getTodayRemainTimeFromNow(), 21600.0);
}

TEST_F(TimeTest, SummerTimeTextReadsBackAsTheSameMoment) {
  // Summer time runs from the second Sunday of March to the first Sunday of November, so late June
  // is UTC-4 although the zone's standard offset is UTC-5.
  TimeHelper::setTimeZone("EST5EDT,M3.2.0,M11.1.0");
  const int summerNoon = 1719590400;  // 2024-06-28 16:00 UTC, noon in UTC-4
  EXPECT_EQ(TimeHelper::stampToString(summerNoon), "2024-06-28 12:00:00");
  EXPECT_EQ(TimeHelper::getstringToTimeEX("2024-06-28 12:00:00"), summerNoon);
  TimeHelper::setClock([=] { return int64_t{summerNoon} * 1000000; });
  EXPECT_DOUBLE_EQ(TimeHelper::getTimeIntervalFromNow(TimeHelper::getnowtimeToStringEX()), 0.0);
  // Counted from local noon: an offset taken from standard time would be one hour off.
  EXPECT_DOUBLE_EQ(TimeHelper::getTodayRemainTimeFromNow(), 12 * 3600.0);
}

TEST_F(TimeTest, ServerTimeRecordStartsAtTheInitialDateAndTakesAnswers) {
  auto* data = GameTimeData::getInstance();
  EXPECT_EQ(data->getGameTimeString(), "2017-11-01 00:00:00");
  EXPECT_EQ(data->getGameStatus(), 1);
  data->setTime(TimeHelper::getstringToTimeEX("2025-05-06 07:08:09"));
  EXPECT_EQ(data->getGameTimeString(), "2025-05-06 07:08:09");
  data->setGameStatus(2);
  EXPECT_EQ(data->getGameStatus(), 2);
}

TEST(GameTimeReplies, AcceptOnlyPlainDecimalsInRange) {
  struct Case {
    const char* body;
    bool ok;
    int stamp;
  };
  const std::vector<Case> timeCases = {
      {"1735689600", true, 1735689600},
      {"1735689600\n", true, 1735689600},  // a line ending from the server is fine
      {"  1509494400 ", true, 1509494400},
      {"1509494399", false, 0},            // before the initial date
      {"0", false, 0},
      {"", false, 0},
      {"-1735689600", false, 0},
      {"+1735689600", false, 0},
      {"1735689600abc", false, 0},         // atoi would have taken this
      {"<html>500</html>", false, 0},
      {"17356 89600", false, 0},
      {"1.7e9", false, 0},
      {"2147483647", false, 0},            // no room left in the 32-bit stamp
      {"99999999999999999999999", false, 0},
  };
  for (const Case& c : timeCases) {
    int stamp = 0;
    EXPECT_EQ(GameTimeData::parseTimeReply(c.body, stamp), c.ok) << c.body;
    // The output is compared only for accepted replies; what a refused reply leaves in it is not
    // pinned.
    if (c.ok) {
      EXPECT_EQ(stamp, c.stamp) << c.body;
    }
  }
  struct StatusCase {
    const char* body;
    bool ok;
    int status;
  };
  for (const StatusCase& c : std::vector<StatusCase>{
           {"1", true, 1}, {"2\n", true, 2}, {"3", false, 0}, {"0", false, 0}, {"2x", false, 0}, {"", false, 0}}) {
    int status = 0;
    EXPECT_EQ(GameTimeData::parseStatusReply(c.body, status), c.ok) << c.body;
    if (c.ok) {
      EXPECT_EQ(status, c.status) << c.body;
    }
  }
}

}  // namespace

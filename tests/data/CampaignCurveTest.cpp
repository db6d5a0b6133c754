#include <gtest/gtest.h>

#include <string>

#include "ShippedTables.h"

// The shape of the campaign's enemy curves: the last chapter is a finale
// that climbs, and each elite chapter stands where the main line stands two
// chapters on.
namespace {

using datacheck::ShippedTables;

double mainLine(int level) {
  return ShippedTables::instance()["ZhuXianFuBenZhanLiConfig.csv"].real(level, "ZhanLi");
}

double elite(int level) { return ShippedTables::instance()["JingYingFuBenZhanLiConfig.csv"].real(level, "ZhanLi"); }

struct Climb {
  const char* what;
  int first, last;    // main-line levels
  double overAll;     // last / first at least
  double eachStep;    // every level over the one before at least
};

TEST(CampaignCurve, TheFinaleClimbsLevelByLevel) {
  const Climb climbs[] = {
      {"the last chapter", 736, 750, 1.25, 1.015},
      {"into the last chapter", 735, 736, 1.015, 1.015},
      {"chapter 49", 721, 735, 1.005, 1.0},
  };
  for (const Climb& c : climbs) {
    EXPECT_GE(mainLine(c.last), c.overAll * mainLine(c.first)) << c.what;
    for (int level = c.first + 1; level <= c.last; ++level) {
      EXPECT_GE(mainLine(level), c.eachStep * mainLine(level - 1)) << c.what << ", level " << level;
    }
  }
}

TEST(CampaignCurve, AnEliteChapterStandsWhereTheMainLineStandsTwoChaptersOn) {
  // Elite chapter c, level k of 5, against main-line chapter c + 2: no
  // easier than that chapter's start, and at most its end times what an
  // elite enemy's lower penetration and reduction take off (nothing to
  // chapter 10, 13 % at chapter 20, 50 % from chapter 30).
  struct Case {
    int chapter;
    double over;
  };
  const Case cases[] = {{1, 1.0}, {4, 1.0}, {10, 1.0}, {20, 1.14}, {30, 1.5}, {40, 1.5}, {47, 1.5}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 5; ++k) {
      const double e = elite(5 * (c.chapter - 1) + k);
      EXPECT_GE(e, mainLine(15 * (c.chapter + 1) + 1)) << "elite chapter " << c.chapter << " level " << k;
      EXPECT_LE(e, c.over * mainLine(15 * (c.chapter + 2)) * 1.001) << "elite chapter " << c.chapter << " level " << k;
    }
  }
}

}  // namespace

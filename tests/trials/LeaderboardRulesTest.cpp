// The three submissions, the board requests and what a reply's rows show.
#include "src/trials/LeaderboardRules.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "src/rules/GameDataHelper.h"

namespace {

using namespace trialtest;

using namespace GameDataHelper;

// Checks how a player's bests go out to the leaderboard service and how its records turn into
// displayed rows. A recording service is installed before each test, so submissions and requests
// collect in lists in the order of the calls. The row and scroll tests need no service: they pass
// in a record with its position, or a row count, and compare the returned values.
class LeaderboardRulesTest : public trialtest::TrialsTest {
 protected:
  void SetUp() override {
    TrialsTest::SetUp();
    service_ = &RecordingLeaderboard::install();
  }
  RecordingLeaderboard& service() { return *service_; }
  // Set anew before each test to the recorder that install() hands out; the fixture does not
  // delete it.
  RecordingLeaderboard* service_ = nullptr;
};

TEST_F(LeaderboardRulesTest, EachBestResultGoesToItsOwnBoard) {
  // The line-up chosen here is 1, the number given to getTeamZhanLi below. A card is fielded so
  // that the score is above 0 and the comparison is not between two zeros.
  player().card(17).field(17, 1).set("qijubest", "37").set("xiangyangbest", "12").set("zhenrong", "1");
  submitQunXiaZhanLiToGameCenter(playerId);
  submitZhenLongQiJuBestToGameCenter(playerId);
  submitShouWeiXiangYangBestToGameCenter(playerId);
  const auto& s = service().submissions;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].board, std::string(kBoardPrefix) + "lbzhanli");
  EXPECT_EQ(s[0].score, getTeamZhanLi(1, playerId));
  EXPECT_GT(s[0].score, 0);
  EXPECT_EQ(s[1].board, std::string(kBoardPrefix) + "lbzhenlongqiju");
  EXPECT_EQ(s[1].score, 37);
  EXPECT_EQ(s[2].board, std::string(kBoardPrefix) + "lbzhanxiangyang");
  EXPECT_EQ(s[2].score, 12);
}

TEST_F(LeaderboardRulesTest, ABoardIsRequestedForItsTopHundredAndOnlyInsideOneToThree) {
  // Boards 0 and 4 are dropped without a trace, so 2 and 3 end up as requests 0 and 1, in the
  // order asked.
  for (int board : {0, 2, 4, 3}) requestLeaderboard(board);
  const auto& r = service().requests;
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].board, std::string(kBoardPrefix) + "lbzhenlongqiju");
  EXPECT_EQ(r[0].count, 100);
  EXPECT_EQ(r[0].from, 1);
  EXPECT_EQ(r[1].board, std::string(kBoardPrefix) + "lbzhanxiangyang");
}

TEST_F(LeaderboardRulesTest, TheFirstThreeRecordsGetMedalsAndTheRestTheirRank) {
  // The record's own rank, 9, matches none of the positions tried below, which shows that medals
  // follow the position in the list and the rank text follows the record.
  const eng::ValueMap record = {{"playername", "令狐"}, {"scorevalue", "120"}, {"scorerank", "9"},
                                {"date", "2026-02-01"}};
  const struct {
    // The index counts from 0 and the medal from 1, so index 2 gives medal 3. From index 3 on the
    // medal is 0 and the rank text appears in its place.
    int index, board;
    int medal;
    const char* rank;
    const char* score;
  } cases[] = {{0, 1, 1, "", "战力：120"},
               {2, 2, 3, "", "最高层记录：120层"},
               {3, 3, 0, "排名：9", "最高记录：120波"},
               {99, 2, 0, "排名：9", "最高层记录：120层"}};
  for (const auto& c : cases) {
    const ScoreRow r = scoreRow(record, c.index, c.board);
    EXPECT_EQ(r.medal, c.medal) << c.index;
    EXPECT_EQ(r.rank, c.rank) << c.index;
    EXPECT_EQ(r.score, c.score) << c.index;
    EXPECT_EQ(r.name, "令狐");
    EXPECT_EQ(r.date, "2026-02-01");
  }
  // Missing fields read as empty text, leaving the bare prefixes. Index 5 is past the medals, so
  // the rank prefix shows as well.
  const ScoreRow empty = scoreRow({}, 5, 1);
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.rank, "排名：");
  EXPECT_EQ(empty.score, "战力：");
}

TEST_F(LeaderboardRulesTest, TheScrollLimitLeavesTheLastRowShownAndShortListsRestAtTheTop) {
  // The figures fit 170 a row less 700: 5 rows give 850 - 700 = 150 and 100 rows give 17000 - 700
  // = 16300. Four rows would give -20, which is held at 0.
  const float cases[][2] = {{0, 0}, {1, 0}, {4, 0}, {5, 150}, {100, 16300}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(leaderboardScrollLimit(static_cast<int>(c[0])), c[1]) << c[0];
}

}  // namespace

#pragma once

#include <string>

#include "engine/base/Value.h"

// The board the leaderboard screen shows (LeaderboardTab 1..3); it keeps its
// value between visits.
extern int currentlbtab;
void resetLeadboardArguments();

// The three boards, the player's three best results submitted to them, and
// what a board's screen shows.
namespace GameDataHelper {

// The leaderboard service's two replies to a top-scores request: the records
// (keys playerid, playername, scorevalue, scorerank, scorecontext, date) as
// the object, in the service's order; or a failure, whose object is not read.
inline constexpr const char* kGotTopScores = "MSGNOTIFICATIONGAMECENTERGOTTOPSCORES";
inline constexpr const char* kTopScoresError = "MSGNOTIFICATIONGAMECENTERGOTTOPSCORESERRO";

namespace LeaderboardTab {
enum : int { TeamPower = 1, ChessFloor = 2, CityDefence = 3 };
}  // namespace LeaderboardTab

// The part of every board identifier before its own name.
inline constexpr const char* kBoardPrefix = "com.wuxia.cardgame.";

struct BoardLook {
  const char* name = "";  // the identifier's last part
  const char* tab = "";
  const char* title = "";
  const char* basis = "";
  const char* scoreLine = "";  // "%s" takes the score as delivered
  const char* errorToast = "";
};
// Null outside 1..3.
const BoardLook* boardLook(int board);
// The board's full identifier ("" outside 1..3).
std::string boardIdentifier(int board);

// The line-up in use's team power, the best chess floor, the best wave.
void submitQunXiaZhanLiToGameCenter(int playerId);
void submitZhenLongQiJuBestToGameCenter(int playerId);
void submitShouWeiXiangYangBestToGameCenter(int playerId);
// Asks for the board's top 100 (nothing outside 1..3).
void requestLeaderboard(int board);
void showLeaderboard(int board);

// One row of a reply, the texts as delivered (a missing key reads "").
struct ScoreRow {
  std::string name, score, rank, date;
  int medal = 0;  // 1..3 for the first three records in reply order
};
ScoreRow scoreRow(const eng::ValueMap& record, int index, int board);
// The highest offset the list rests at: 170 a row less the 700 points shown;
// a list too short to scroll rests at 0.
float leaderboardScrollLimit(int records);

}  // namespace GameDataHelper

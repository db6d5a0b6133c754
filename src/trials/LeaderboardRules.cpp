/*
 * Maps board numbers 1..3 to their texts and service identifiers, and passes scores and requests
 * to the platform's leaderboard service. Calls to the service return no scores: replies come as
 * the notifications named in the header, and scoreRow turns each record into display text.
 */
#include "src/trials/LeaderboardRules.h"

#include <algorithm>

#include "engine/services/PlatformServices.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/trials/TrialData.h"

int currentlbtab = 1;

void resetLeadboardArguments() { currentlbtab = 1; }

namespace GameDataHelper {

namespace {

// clang-format off
const BoardLook kBoards[] = {
    // name               tab         title              basis                         score line          error toast
    {"lbzhanli",          "群侠战力", "总战力Top100",    "排名依据：阵容总战力",         "战力：%s",          "获取群侠战力排行榜失败，请重试"},
    {"lbzhenlongqiju",    "珍珑棋局", "珍珑棋局Top100",  "排名依据：珍珑棋局最高层记录", "最高层记录：%s层",  "获取珍珑棋局排行榜失败，请重试"},
    {"lbzhanxiangyang",   "守卫襄阳", "守卫襄阳Top100",  "排名依据：守卫襄阳最高记录",   "最高记录：%s波",    "获取守卫襄阳排行榜失败，请重试"},
};
// clang-format on

constexpr int kTopScores = 100;

// Uses find so that a missing key gives "" and the record stays unchanged.
std::string field(const eng::ValueMap& record, const char* key) {
  const auto it = record.find(key);
  return it == record.end() ? "" : it->second;
}

eng::LeaderboardService& service() { return eng::PlatformServices::instance().leaderboards(); }

void submit(int64_t score, int board) { service().submitScore(boardIdentifier(board), score); }

}  // namespace

// Board numbers start at 1, so board 2 is kBoards[1]; the order of kBoards must follow
// LeaderboardTab.
const BoardLook* boardLook(int board) { return board >= 1 && board <= 3 ? &kBoards[board - 1] : nullptr; }

std::string boardIdentifier(int board) {
  const BoardLook* b = boardLook(board);
  return b ? std::string(kBoardPrefix) + b->name : "";
}

// The power is worked out at the time of the call, for the line-up number stored under "zhenrong".
void submitQunXiaZhanLiToGameCenter(int playerId) {
  submit(getTeamZhanLi(trials::playerInt("zhenrong", playerId), playerId), LeaderboardTab::TeamPower);
}

void submitZhenLongQiJuBestToGameCenter(int playerId) {
  submit(trials::playerInt("qijubest", playerId), LeaderboardTab::ChessFloor);
}

void submitShouWeiXiangYangBestToGameCenter(int playerId) {
  submit(trials::playerInt("xiangyangbest", playerId), LeaderboardTab::CityDefence);
}

void requestLeaderboard(int board) {
  // The check keeps an empty identifier from being sent as a request.
  if (boardLook(board)) service().requestTopScores(boardIdentifier(board), kTopScores, 1);
}

void showLeaderboard(int board) { service().showBoard(boardIdentifier(board)); }

ScoreRow scoreRow(const eng::ValueMap& record, int index, int board) {
  ScoreRow r;
  r.name = field(record, "playername");
  const BoardLook* b = boardLook(board);
  // An unknown board shows the bare score. The score is text, so each scoreLine must hold exactly
  // one "%s".
  r.score = core::textf(b ? b->scoreLine : "%s", field(record, "scorevalue").c_str());
  r.date = field(record, "date");
  // The medal follows the place in the reply, not "scorerank": index 0 gets medal 1, while index 3
  // gets none and shows its delivered rank.
  if (index < 3) {
    r.medal = index + 1;
  } else {
    r.rank = "排名：" + field(record, "scorerank");
  }
  return r;
}

// Five rows give 850 - 700 = 150; four give -20, raised to 0.
float leaderboardScrollLimit(int records) { return std::max(0.f, 170.f * static_cast<float>(records) - 700.f); }

}  // namespace GameDataHelper

#pragma once

// What the trial-mode tests share: stored sects, level records and counters
// written straight into a new player's database, and the reads of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/services/PlatformServices.h"

#include "src/core/DataBaseHelper.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/GameTest.h"

namespace trialtest {

// The leaderboard service a test puts in place of the platform's: it keeps
// what it was asked, in order, and answers only when the test posts a reply.
class RecordingLeaderboard : public eng::LeaderboardService {
 public:
  struct Submission {
    std::string board;
    int64_t score;
  };
  struct Request {
    std::string board;
    int count, from;
  };
  void submitScore(const std::string& board, int64_t score) override { submissions.push_back({board, score}); }
  void requestTopScores(const std::string& board, int count, int from) override {
    requests.push_back({board, count, from});
  }
  void showBoard(const std::string& board) override { shown.push_back(board); }

  // Installs a fresh one and hands it back (the platform owns it).
  static RecordingLeaderboard& install() {
    auto service = std::make_unique<RecordingLeaderboard>();
    RecordingLeaderboard& r = *service;
    eng::PlatformServices::instance().setLeaderboards(std::move(service));
    return r;
  }

  std::vector<Submission> submissions;
  std::vector<Request> requests;
  std::vector<std::string> shown;
};

using core::textf;
using drawtest::counter;
using drawtest::ScriptedRolls;
using drawtest::setCounter;
using drawtest::stock;

class TrialsTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    clockAt("2026-03-01 12:00:00");
  }
  // A sect's row, its wait started `ago` seconds before now.
  void sect(int n, int status, int ago, int revolts = 0) {
    exec(textf("insert into TYiTongJiangHu (playerid,level,status,starttime,fankangtimes) values (%i,%i,%i,'%s',%i)",
               playerId, n, status, TimeHelper::stampToString(clockSeconds - ago).c_str(), revolts));
  }
  void sectsTaken(int count) {
    for (int n = 1; n <= count; ++n) sect(n, 1, 60);
  }
  int sectInt(int n, const char* column) {
    return DataBaseHelper::getCellIntDataByConditionString("TYiTongJiangHu", column,
                                                           textf("playerid=%i and level=%i", playerId, n));
  }
  std::string sectStart(int n) {
    return DataBaseHelper::getCellDataByConditionString("TYiTongJiangHu", "starttime",
                                                        textf("playerid=%i and level=%i", playerId, n));
  }
  // Level records of a kind: floors 1..count.
  void records(int levelType, int count) {
    for (int n = 1; n <= count; ++n)
      exec(textf("insert into TCccC (playerid,level,stargot,leveltype,todaycount,totalcount) values (%i,%i,3,%i,1,2)",
                 playerId, n, levelType));
  }
  int recordCount(int levelType) {
    return DataBaseHelper::getRowCountByConditionString("TCccC",
                                                        textf("playerid=%i and leveltype=%i", playerId, levelType));
  }
  void task(int type, int finish, int claimed) {
    exec(textf("update TGggG set finishnumber=%i, bonusnumber=%i, targetnumber=%i where playerid=%i and type=%i",
               finish, claimed, claimed, playerId, type));
  }
  int taskInt(int type, const char* column) {
    return DataBaseHelper::getCellIntDataByConditionString("TGggG", column,
                                                           textf("playerid=%i and type=%i", playerId, type));
  }
  int playerInt(const char* column) {
    return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, column);
  }
  int held(int kind, int level = 0) { return stock(playerId, kind, level); }
  int fortunes() { return DataBaseHelper::getRowCountByConditionString("TQiYuan", textf("playerid=%i", playerId)); }
  void vip(int level) { player().grant(11, level - held(11)); }

  bool hasDot(const std::string& button) {
    eng::Node* b = host->find(button);
    return b && b->getChildByName("hongdian");
  }
  // A refusal's VIP panel: not at once, but half a second after the toast.
  bool vipPanelAfterHalfASecond();
  void closeVipPanel() {
    tap("closebutton");
    host->stepSeconds(0.3f);
  }

  // A node's rectangle on the screen.
  static eng::Rect worldBox(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    const eng::Vec2 a = n->convertToWorldSpace({0, 0});
    const eng::Vec2 b = n->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // Whether the node of that name (and tag) lies wholly on the 640 x 1136 screen.
  bool onScreen(const std::string& name, int tag = eng::Node::INVALID_TAG) {
    const eng::Node* n = host->find(name, tag);
    if (!n) return false;
    const eng::Rect r = worldBox(n);
    return r.size.width > 0 && r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= 640 && r.getMaxY() <= 1136;
  }
  // Whether two named nodes' rectangles stay clear of each other.
  bool apart(const eng::Node* a, const eng::Node* b) { return !worldBox(a).intersectsRect(worldBox(b)); }
};

inline bool TrialsTest::vipPanelAfterHalfASecond() {
  host->stepSeconds(0.3f);
  if (screen<VIPTeQuanLayer>()) return false;
  host->stepSeconds(0.4f);
  return screen<VIPTeQuanLayer>() != nullptr;
}

}  // namespace trialtest

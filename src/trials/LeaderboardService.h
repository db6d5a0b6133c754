#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The platform's leaderboard service: submit a score to a board, ask for a
// board's top scores (answered later, on the frame thread, by one of the two
// notifications below), show a board in the service's own view.
namespace trials {

// The reply: an object of score records (keys playerid, playername,
// scorevalue, scorerank, scorecontext, date), in the service's order.
inline constexpr const char* kGotTopScores = "MSGNOTIFICATIONGAMECENTERGOTTOPSCORES";
inline constexpr const char* kTopScoresError = "MSGNOTIFICATIONGAMECENTERGOTTOPSCORESERRO";

class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;
  virtual void submitScore(int64_t score, const std::string& board) = 0;
  virtual void requestTopScores(const std::string& board, int count, int from) = 0;
  virtual void showBoard(const std::string& board) = 0;

  // The service in use.  The game runs without one: its stand-in records
  // what is asked of it and never answers.
  static LeaderboardService& get();
  static void set(std::unique_ptr<LeaderboardService> service);
  // Back to a fresh stand-in.
  static void reset();
};

// The stand-in: what was asked, in order.
class RecordingLeaderboard : public LeaderboardService {
 public:
  struct Submission {
    int64_t score;
    std::string board;
  };
  struct Request {
    std::string board;
    int count, from;
  };
  void submitScore(int64_t score, const std::string& board) override { submissions.push_back({score, board}); }
  void requestTopScores(const std::string& board, int count, int from) override {
    requests.push_back({board, count, from});
  }
  void showBoard(const std::string& board) override { shown.push_back(board); }

  std::vector<Submission> submissions;
  std::vector<Request> requests;
  std::vector<std::string> shown;
};

}  // namespace trials

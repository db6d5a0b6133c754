#pragma once

#include <cstdint>
#include <string>

#include "engine/services/PlatformServices.h"

namespace trials {

// The leaderboard service of a machine with no platform service to log in
// to: each board holds the best score submitted on this machine (kept in the
// settings store, with the day it was reached), and a request is answered on
// the next frame with that board of one, or an empty one, by the reply
// notification a platform service sends.  With no view of its own, showing a
// board answers with the board in the same way.
class LocalLeaderboards : public eng::LeaderboardService {
 public:
  void submitScore(const std::string& boardId, int64_t score) override;
  void requestTopScores(const std::string& boardId, int count, int timeScope) override;
  void showBoard(const std::string& boardId) override;

  // The name the single entry of every board shows.
  static constexpr const char* kPlayerName = "本机玩家";

 private:
  void answer(const std::string& boardId, int count);
};

// Puts the stand-in in place of the platform's service.
void installLocalLeaderboards();

}  // namespace trials

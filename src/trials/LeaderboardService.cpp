/*
 * Keeps the one service in use in a function-local static, made on first use.
 */
#include "src/trials/LeaderboardService.h"

namespace trials {

namespace {

std::unique_ptr<LeaderboardService>& current() {
  static std::unique_ptr<LeaderboardService> service = std::make_unique<RecordingLeaderboard>();
  return service;
}

}  // namespace

LeaderboardService& LeaderboardService::get() { return *current(); }

void LeaderboardService::set(std::unique_ptr<LeaderboardService> service) {
  current() = service ? std::move(service) : std::make_unique<RecordingLeaderboard>();
}

void LeaderboardService::reset() { set(nullptr); }

}  // namespace trials

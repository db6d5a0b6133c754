#pragma once

// How much of the game a simulated player plays.
namespace sim {

// A player who plays only `share` of the stamina it is handed (0.7: a
// player at 70 % of the full development, who earns and so develops at that
// share): of the stamina the day starts with and of every protagonist
// level-up's grant, the rest is never played.  A share of 1 or more takes
// nothing.
class StaminaPace {
 public:
  StaminaPace(int playerId, double share);
  // The day's stamina is in.
  void dayStarts();
  // After play that may have raised the protagonist's level.
  void afterPlay();

 private:
  void leaveUnplayed(int stamina);
  int playerId_;
  double share_;
  int level_;
};

}  // namespace sim

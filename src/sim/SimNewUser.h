#pragma once

// The new user: a player who does only what the guides teach.  It plays each
// guide's steps through the rule calls the guide's screens make (the gifts,
// the guided draw, the pill, the grade, the equipment, the skill, the
// meridians, the star, the line-up), and when no guide points it fights the
// next main-line level; after every third lost fight it does what the guides
// taught: every hero of the line-up levelled with the pills held and its
// equipment enhanced.  A play-time clock runs with it (each fight at the
// battle's own pace, a fixed time for every screen a step visits), and the
// day ends when the stamina does.  It needs the long-lived tables loaded and
// a game database open with a fresh player; it plays that player.

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct NewUserFight {
  int day = 1;
  double minute = 0;  // of play when the fight ended
  int level = 0;      // main-line
  bool win = false;
  bool guided = false;  // the fight a guide's step started
  int playerLevel = 1;
  int64_t power = 0, enemyPower = 0;
};

struct NewUserReport {
  std::vector<NewUserFight> fights;
  // Guides in the order they started, with the play minute of each start.
  std::vector<std::pair<int, double>> guides;
  std::string stopped;  // why the run ended before its play time was spent
  double minutesPlayed = 0;

  // The play minute at which the guide started, -1 when it never did.
  double minuteGuideStarted(int guide) const;
  // The day on which main-line level `level` was first won, 0 for never.
  int dayLevelWon(int level) const;
  // The highest main-line level won by that play minute.
  int levelWonBy(double minute) const;
  std::string text() const;
};

struct NewUserOptions {
  uint32_t seed = 1;
  double minutes = 60;  // of play
  int days = 3;         // the run ends on whichever comes first
};

NewUserReport runNewUser(int playerId, const NewUserOptions& options);

}  // namespace sim

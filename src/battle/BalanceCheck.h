#pragma once

// The balance check: plays the first main-line levels on the shipped tables
// with the starting heroes as they are given, and again with heroes
// developed at a plausible pace, and reports the win rate of each level.
// It needs the long-lived tables loaded and a game database open with a
// player; it changes that player's heroes, so it runs on a scratch copy.

#include <string>
#include <vector>

namespace battle {

struct BalanceRow {
  int level = 0;
  int playerLevel = 1;     // the protagonist's level on the developed path
  int heroes = 2;          // heroes in the developed line-up
  double startWinRate = 0;      // the two starting heroes at level 1
  double developedWinRate = 0;
};

struct BalanceReport {
  std::vector<BalanceRow> rows;
  std::string text() const;
  // Win rate of a path over levels a..b, and how many of them reach `rate`.
  int levelsAtLeast(int a, int b, bool developed, double rate) const;
  int levelsBelow(int a, int b, bool developed, double rate) const;
  // Levels where the developed path loses most of its fights: the dips to
  // look at in the tables.
  std::vector<int> developedDips(double rate = 0.5) const;
};

// Levels first..last of the main line, `seeds` battles each and path.
BalanceReport runBalanceCheck(int playerId, int firstLevel, int lastLevel, int seeds);

// The protagonist's level after the first clears of main-line levels 1..L,
// earning what a steady player earns (first clears alone early, up to three
// times that with replays and the other modes by level 150).
int plausiblePlayerLevel(int mainLineLevel);

}  // namespace battle

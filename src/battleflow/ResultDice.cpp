/*
 * Draws both kinds of roll from the engine; callers of gameDice share one object.
 */
#include "src/battleflow/ResultDice.h"

#include "engine/base/Random.h"

int ResultDice::roll(int a, int b) { return eng::random(a, b); }

int ResultDice::pick(int n) { return n < 1 ? 0 : static_cast<int>(eng::lrand48() % n); }

ResultDice& gameDice() {
  static ResultDice dice;
  return dice;
}

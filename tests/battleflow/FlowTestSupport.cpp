/*
 * Plays back scripted rolls and picks, counting a call even when its queue is empty.
 */
#include "FlowTestSupport.h"




namespace flowtest {

int ScriptedDice::roll(int a, int b) {
  ++rollsUsed_;
  if (rolls_.empty()) return a;
  int v = rolls_.front();
  rolls_.pop_front();
  return v < a ? a : v > b ? b : v;
}

int ScriptedDice::pick(int n) {
  ++picksUsed_;
  if (picks_.empty() || n < 1) return 0;
  const int v = picks_.front();
  picks_.pop_front();
  // Wraps instead of clamping: a queued 9 with n 4 gives 1.
  return v % n;
}

}  // namespace flowtest

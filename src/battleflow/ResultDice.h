#pragma once

// The chances a battle result and a sweep draw on, handed to their rules so
// a test can say exactly what each roll gives.  Two sources, as the game
// rolls them: a uniform roll of a..b (the engine's), and the second, 48-bit
// source for a pick among a few (how many pills, which scroll, which hero),
// which the result seeds with the time when it opens.
class ResultDice {
 public:
  virtual ~ResultDice() = default;
  // Uniform in a..b, both ends included.
  virtual int roll(int a, int b);
  // One of 0..n-1 from the second source (0 for n below 1).
  virtual int pick(int n);
};

// The game's own sources.
ResultDice& gameDice();

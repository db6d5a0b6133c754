#pragma once

#include <memory>

// Starts the game the way the phone's activity does: the application object
// is made once, told that launching finished, and told when the app goes to
// the background and comes back.  Until the game's application object
// exists in the tree, an empty scene stands in so the hosts still run.
class GameLauncher {
 public:
  GameLauncher();
  ~GameLauncher();
  GameLauncher(const GameLauncher&) = delete;
  GameLauncher& operator=(const GameLauncher&) = delete;

  bool launch();
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return _background; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  bool _background = false;
};

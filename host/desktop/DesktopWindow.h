#pragma once

#include <string>

struct DesktopOptions {
  std::string writableDir;   // empty: the engine's default
  float windowScale = 0;     // 0: fit the display
  bool reportTouches = false;
  float quitAfterSeconds = 0;  // 0: run until the window is closed
};

// Runs the game in a window until it is closed; returns the exit status.
int runDesktopWindow(const DesktopOptions& options);

#pragma once

#include <string>

struct DesktopOptions {
  std::string writableDir;   // empty: the engine's default
  float windowScale = 0;     // 0: fit the display
  bool reportEvents = false;  // touches and background changes, on stdout
  float quitAfterSeconds = 0;  // 0: run until the window is closed
};

// The window's title: the game's name.
inline constexpr const char* kWindowTitle = "江湖侠客";

// Runs the game in a window until it is closed; returns the exit status.
int runDesktopWindow(const DesktopOptions& options);

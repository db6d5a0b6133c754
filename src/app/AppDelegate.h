#pragma once

// The game's application object.  The host sets up the Director, the
// renderer, the writable path and the assets root (FileUtils' default
// resource root) first, then constructs it and calls
// applicationDidFinishLaunching once; the two others when the app goes to the
// background and comes back.
class AppDelegate {
 public:
  AppDelegate();
  ~AppDelegate();

  // Design size, frame rate and search paths; runs the loading scene.
  bool applicationDidFinishLaunching();
  // No frames and no music while in the background.
  void applicationDidEnterBackground();
  // Frames again; the music only while the sound setting is on.
  void applicationWillEnterForeground();
};

// The application object under the name the rest of the game gives it.
using GameApplication = AppDelegate;

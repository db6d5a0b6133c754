#pragma once

#include <string>

// The few platform services the game asks the host for.
class TSystem {
 public:
  // Address of the app-status request: the platform bridge's answer when it
  // has one, else the "status_server" system setting, else the loopback
  // stand-in's status address while it runs, else "".
  static std::string getAppStatusServerAddress();
  // No device identifier is read on this platform.
  static std::string getIDFA() { return std::string(); }
};

class Language {
 public:
  // Nothing depends on the value.
  static bool isUsingSimpleChinese() { return true; }
};

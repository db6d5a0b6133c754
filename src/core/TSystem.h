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
  // Asks the platform to join the players' chat group; nothing on this
  // platform, which answers false.
  static bool joinQQGroup(const std::string& groupNumber, const std::string& joinKey) {
    (void)groupNumber;
    (void)joinKey;
    return false;
  }
};

// The two full-screen ad services.  On this platform the first always says
// it is ready and shows nothing; the second is never ready.
class AdMob {
 public:
  static bool checkAdMobFullAdReady() { return true; }
  static void showFullAd() {}
};

class ZhangYingAd {
 public:
  static bool CheckVideoReadyZhangYing() { return false; }
  static void ShowVideoZhangYing() {}
};

class Language {
 public:
  // Nothing depends on the value.
  static bool isUsingSimpleChinese() { return true; }
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// The phone's activity, reached from native code.  Only one question crosses
// over: where the app-status request goes.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // Empty when the platform has no address to give.
  virtual std::string getAppStatusServerAddress() = 0;
};

// A bridge that answers from a setting: what the host configured, else the
// environment variable WUXIA_APP_STATUS_URL, else nothing.
class SettingNativeBridge : public NativeBridge {
 public:
  std::string getAppStatusServerAddress() override;
  void setAppStatusServerAddress(const std::string& address) { _address = address; _set = true; }

 private:
  std::string _address;
  bool _set = false;
};

// The platform's leaderboards.  A real service would answer a top-scores
// request later, on the frame thread, with one of the game's two reply
// notifications.
class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;
  virtual void submitScore(const std::string& boardId, int64_t score) = 0;
  virtual void requestTopScores(const std::string& boardId, int count, int timeScope) = 0;
  virtual void showBoard(const std::string& boardId) = 0;
};

// As on the phone: accepts everything, keeps nothing, and no scores ever
// arrive.
class NullLeaderboardService : public LeaderboardService {
 public:
  void submitScore(const std::string&, int64_t) override {}
  void requestTopScores(const std::string&, int, int) override {}
  void showBoard(const std::string&) override {}
};

// The two ad providers of the phone build.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool isFullScreenAdReady() = 0;
  // Fire and forget: whether an ad is shown, and any reward notice after it,
  // is the service's affair.
  virtual void showFullScreenAd() = 0;
  virtual bool isVideoAdReady() = 0;
  virtual void showVideoAd() = 0;
};

// As on the phone: the full-screen provider says it is ready and shows
// nothing; the video provider is never ready.
class NullAdService : public AdService {
 public:
  bool isFullScreenAdReady() override { return true; }
  void showFullScreenAd() override {}
  bool isVideoAdReady() override { return false; }
  void showVideoAd() override {}
};

// Where the game finds the platform's services; hosts and tests may swap
// any of them.
class PlatformServices {
 public:
  static PlatformServices& instance();

  NativeBridge& bridge() { return *_bridge; }
  LeaderboardService& leaderboards() { return *_leaderboards; }
  AdService& ads() { return *_ads; }
  // The stand-in bridge when it is the one in use, so a host can set the
  // address; nullptr after setBridge.
  SettingNativeBridge* settingBridge() { return _settingBridge; }

  void setBridge(std::unique_ptr<NativeBridge> b);
  void setLeaderboards(std::unique_ptr<LeaderboardService> l);
  void setAds(std::unique_ptr<AdService> a);
  void resetForTests();

 private:
  PlatformServices();
  std::unique_ptr<NativeBridge> _bridge;
  SettingNativeBridge* _settingBridge = nullptr;
  std::unique_ptr<LeaderboardService> _leaderboards;
  std::unique_ptr<AdService> _ads;
};

}  // namespace eng

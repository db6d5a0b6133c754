/*
 * Holds one process-wide set of services that are never null: the constructor fills them through
 * resetForTests and the setters ignore null, so the accessors dereference without checking.
 */
#include "engine/services/PlatformServices.h"

#include <cstdlib>

namespace eng {

std::string SettingNativeBridge::getAppStatusServerAddress() {
  if (_set) return _address;
  const char* env = std::getenv("WUXIA_APP_STATUS_URL");
  return env ? std::string(env) : std::string();
}

PlatformServices& PlatformServices::instance() {
  static PlatformServices services;
  return services;
}

PlatformServices::PlatformServices() { resetForTests(); }

void PlatformServices::setBridge(std::unique_ptr<NativeBridge> b) {
  if (!b) return;
  _bridge = std::move(b);
  // The assignment above destroyed the previous bridge, so a pointer kept to it would dangle.
  _settingBridge = nullptr;
}

void PlatformServices::setLeaderboards(std::unique_ptr<LeaderboardService> l) {
  if (l) _leaderboards = std::move(l);
}

void PlatformServices::setAds(std::unique_ptr<AdService> a) {
  if (a) _ads = std::move(a);
}

void PlatformServices::resetForTests() {
  auto bridge = std::make_unique<SettingNativeBridge>();
  // Taken before the move, which leaves the local pointer empty.
  _settingBridge = bridge.get();
  _bridge = std::move(bridge);
  _leaderboards = std::make_unique<NullLeaderboardService>();
  _ads = std::make_unique<NullAdService>();
}

}  // namespace eng

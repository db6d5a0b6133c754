/*
 * Picks the app-status address from three sources in turn, asking each one only when the source
 * before it gave an empty string.
 */
#include "src/core/TSystem.h"

#include "engine/services/PlatformServices.h"
#include "src/core/LoopbackGameServer.h"
#include "src/core/SystemSettings.h"

std::string TSystem::getAppStatusServerAddress() {
  std::string answer = eng::PlatformServices::instance().bridge().getAppStatusServerAddress();
  if (!answer.empty()) return answer;
  answer = SystemSettings::getInstance().statusServerAddress();
  if (!answer.empty()) return answer;
  return LoopbackGameServer::runningStatusAddress();
}

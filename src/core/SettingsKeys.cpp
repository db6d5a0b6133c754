/*
 * Wraps the settings store in typed reads that supply a default for a missing key, and in writes
 * that flush before returning.
 */
#include "src/core/SettingsKeys.h"

#include "engine/platform/UserDefault.h"

namespace Settings {

bool soundOn() { return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kSound, SettingsKeys::kSoundDefault); }

int playerId() {
  return eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kPlayerId, SettingsKeys::kPlayerIdDefault);
}

int battleSpeed() {
  auto* store = eng::UserDefault::getInstance();
  const int speed = store->getIntegerForKey(SettingsKeys::kBattleSpeed, SettingsKeys::kBattleSpeedDefault);
  if (speed >= 1 && speed <= 3) return speed;
  // The repair is written back, so a stored 5 is returned as 1 and later reads find 1.
  store->setIntegerForKey(SettingsKeys::kBattleSpeed, SettingsKeys::kBattleSpeedDefault);
  store->flush();
  return SettingsKeys::kBattleSpeedDefault;
}

void setSoundOn(bool on) {
  auto* store = eng::UserDefault::getInstance();
  store->setBoolForKey(SettingsKeys::kSound, on);
  store->flush();
}

// Stores the number unchecked; the 1 to 3 range is enforced when it is read back.
void setBattleSpeed(int speed) {
  auto* store = eng::UserDefault::getInstance();
  store->setIntegerForKey(SettingsKeys::kBattleSpeed, speed);
  store->flush();
}

void setStoryShown() {
  auto* store = eng::UserDefault::getInstance();
  store->setBoolForKey(SettingsKeys::kShowedStory, true);
  store->flush();
}

}  // namespace Settings

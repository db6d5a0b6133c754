#include "src/core/StorageNotice.h"

#include <cstdint>

#include "engine/base/Value.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Notifications.h"

namespace StorageNotice {

namespace {

// The frame the notice was last told in, one past it so that 0 is "never".
uint64_t s_toldInFrame = 0;

void tell() {
  s_toldInFrame = eng::Director::getInstance()->getTotalFrames() + 1;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kShowAlertMessage, eng::Value(kText));
}

// The database tells every refused unit: each is a press of the player's
// that came to nothing.  The settings file is flushed from many places that
// are no press (counts kept, first-run marks), often several times in one
// step, and a file that cannot be written fails every one of them; so it is
// told once, and again only after a flush has worked.
bool s_settingsTold = false;

}  // namespace

void install() {
  DataBaseHelper::setStorageFailureHandler([](const std::string&) { tell(); });
  s_settingsTold = false;
  eng::UserDefault::setFlushObserver([](bool written) {
    if (written) {
      s_settingsTold = false;
    } else if (!s_settingsTold) {
      s_settingsTold = true;
      tell();
    }
  });
}

bool toldThisFrame() { return s_toldInFrame == eng::Director::getInstance()->getTotalFrames() + 1; }

void uninstall() {
  // With nobody telling the notice, a screen's own line for a refused save
  // has nothing to give way to, even in a frame of the same number after the
  // director starts counting again.
  s_toldInFrame = 0;
  DataBaseHelper::setStorageFailureHandler(nullptr);
  eng::UserDefault::setFlushObserver(nullptr);
}

}  // namespace StorageNotice

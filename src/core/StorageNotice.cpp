#include "src/core/StorageNotice.h"

#include "engine/base/Value.h"
#include "engine/platform/NotificationCenter.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Notifications.h"

namespace StorageNotice {

void install() {
  DataBaseHelper::setStorageFailureHandler([](const std::string&) {
    eng::NotificationCenter::getInstance()->postNotification(Notify::kShowAlertMessage, eng::Value(kText));
  });
}

void uninstall() { DataBaseHelper::setStorageFailureHandler(nullptr); }

}  // namespace StorageNotice

#pragma once

#include "engine/base/Value.h"
#include "src/core/TextFormat.h"

// The one record the reward pop-up shows for a purchase, an exchange or a
// shake (keys itemid, level and count).
inline eng::ValueMapList oneRewardRecord(int itemId, int level, int count) {
  return {{{"itemid", core::textf("%i", itemId)}, {"level", core::textf("%i", level)},
           {"count", core::textf("%i", count)}}};
}

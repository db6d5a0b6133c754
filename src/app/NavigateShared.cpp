// The shared pop-ups: rewards and item sources.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/ui/Depths.h"

namespace go {

eng::Node* getBonusLayer(eng::Node* parent, const eng::ValueMapList& records) {
  return app::standInPopup(parent, Depth::kReward, "GetBonusLayer", core::textf("records=%zu", records.size()));
}

eng::Node* getResourceLayer(eng::Node* parent, int resourceKind, int itemLevel, int itemId) {
  return app::standInPopup(parent, Depth::kReward, "GetResourceLayer",
                           core::textf("type=%i level=%i id=%i", resourceKind, itemLevel, itemId));
}


}  // namespace go

// The shared pop-ups: rewards, item sources, VIP privileges, the level-up.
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

eng::Node* vipTeQuanLayer(eng::Node* parent) { return app::standInPopup(parent, Depth::kVipPanel, "VIPTeQuanLayer"); }

eng::Node* zhuJueLevelUpLayer(eng::Node* parent, int fromLevel, int toLevel) {
  return app::standInPopup(parent, Depth::kReward, "ZhuJueLevelUpLayer",
                           core::textf("from=%i to=%i", fromLevel, toLevel));
}

}  // namespace go

// The bag, the artifact and manual dialog, fortunes and recycling.
#include "src/app/StandIn.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/ui/Depths.h"

namespace go {

void beiBaoScene() { app::standIn("BeiBaoScene"); }
eng::Node* shenQiMiJiListLayer(eng::Node* parent, int kind, int page, int data) {
  return app::standInPopup(parent, Depth::kListDialog, "ShenQiMiJiListLayer",
                           core::textf("kind=%i page=%i data=%i", kind, page, data));
}
eng::Node* qiYuanListLayer(eng::Node* parent, int page, int cardId, int slot) {
  return app::standInPopup(parent, Depth::kListDialog, "QiYuanListLayer",
                           core::textf("page=%i card=%i slot=%i", page, cardId, slot));
}
eng::Node* qiYuanXunFangLayer(eng::Node* parent) {
  return app::standInPopup(parent, Depth::kListDialog, "QiYuanXunFangLayer");
}
eng::Node* yiJianHuiShouLayer(eng::Node* parent, int itemType) {
  return app::standInPopup(parent, Depth::kListDialog, "YiJianHuiShouLayer", core::textf("type=%i", itemType));
}

}  // namespace go

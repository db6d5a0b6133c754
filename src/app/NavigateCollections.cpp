// The bag, the artifact and manual dialog, fortunes and recycling.
#include "src/app/AppScreens.h"
#include "src/collections/BeiBaoScene.h"
#include "src/collections/QiYuanListLayer.h"
#include "src/collections/QiYuanXunFangLayer.h"
#include "src/collections/ShenQiMiJiListLayer.h"
#include "src/collections/YiJianHuiShouLayer.h"
#include "src/core/Navigation.h"
#include "src/ui/Depths.h"

namespace go {

void beiBaoScene() { app::replaceWith<BeiBaoScene>(); }
// The dialog is created before addPopup looks at the parent, so with a null parent the create call
// has already run when null comes back.
eng::Node* shenQiMiJiListLayer(eng::Node* parent, int kind, int page, int data) {
  return app::addPopup(parent, ShenQiMiJiListLayer::createShenQiMiJiListLayer(kind, page, data), Depth::kListDialog);
}
// A null return means that nothing was added, so a caller that goes on to use the layer has to
// test it first.
eng::Node* qiYuanListLayer(eng::Node* parent, int page, int cardId, int slot) {
  return app::addPopup(parent, QiYuanListLayer::createQiYuanListLayer(page, cardId, slot), Depth::kListDialog);
}
eng::Node* qiYuanXunFangLayer(eng::Node* parent) {
  return app::addPopup(parent, QiYuanXunFangLayer::createLayer(), Depth::kListDialog);
}
// itemType takes a ResourceKind value, as the destination list does with ResourceKind::Artifact.
eng::Node* yiJianHuiShouLayer(eng::Node* parent, int itemType) {
  return app::addPopup(parent, YiJianHuiShouLayer::createYiJianHuiShouLayer(itemType), Depth::kListDialog);
}

}  // namespace go

// The shared pop-ups: rewards and item sources.
#include "src/core/Navigation.h"
#include "src/ui/Depths.h"
#include "src/ui/GetBonusLayer.h"
#include "src/ui/GetResourceLayer.h"

namespace go {

namespace {

// Accepts null for both nodes, so a create call can be nested straight in its arguments.
eng::Node* addAt(eng::Node* parent, eng::Node* popup, int depth) {
  if (!parent || !popup) return nullptr;
  popup->setPosition(0, 0);
  parent->addChild(popup, depth);
  return popup;
}

}  // namespace

eng::Node* getBonusLayer(eng::Node* parent, const eng::ValueMapList& records) {
  // addAt tests the parent too, but only after its arguments are evaluated; this earlier test
  // keeps a layer from being created with nothing to hold it.
  if (!parent) return nullptr;
  return addAt(parent, GetBonusLayer::createGetBonusLayer(records), Depth::kReward);
}

eng::Node* getResourceLayer(eng::Node* parent, int resourceKind, int itemLevel, int itemId) {
  if (!parent) return nullptr;
  return addAt(parent, GetResourceLayer::createGetResourceLayer(resourceKind, itemLevel, itemId), Depth::kItemSource);
}

}  // namespace go

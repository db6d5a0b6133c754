/*
 * Assembles the bag screen from a tab row, one part per tab and a shared holder node that the
 * parts fill. Choosing a tab runs the tab row's callback, which stores the tag in _tab and calls
 * showTab, and showTab has the matching part lay its list into _list. Notices from the artifact
 * and manual dialogs take the same road by selecting a tab. prepare has to come before build,
 * since build already uses the parts, the holder and the tab row.
 */
#include "src/collections/BeiBaoScene.h"

#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/collections/BagFortunesPart.h"
#include "src/collections/BagGoodsPart.h"
#include "src/collections/BagItemsPart.h"
#include "src/collections/BagRows.h"
#include "src/collections/CollectionReads.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"


eng::Scene* BeiBaoScene::createScene() { return eng::sceneWith<BeiBaoScene>(); }

BeiBaoScene* BeiBaoScene::create() { return eng::createAutoreleased<BeiBaoScene>(); }

bool BeiBaoScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  const eng::Size v = visibleSize();
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Bag), Depth::kBars);
  // The BagTab value that files a part here is also the tag of its tab below and what showTab asks
  // for, so a new tab needs an entry in both lists.
  _parts.add(BagTab::Goods, std::make_unique<BagGoodsPart>(*this));
  _parts.add(BagTab::Artifacts, std::make_unique<BagItemsPart>(*this, collections::kArtifactType));
  _parts.add(BagTab::Manuals, std::make_unique<BagItemsPart>(*this, collections::kManualType));
  _parts.add(BagTab::Fortunes, std::make_unique<BagFortunesPart>(*this));
  const int player = playerId();
  std::vector<ui::Tab> tabs = {
      {BagTab::Goods, "养成"},
      {BagTab::Artifacts, "神器", [player] { return GameDataHelper::cardshenqihechengShouldHasHongDian(player); }},
      {BagTab::Manuals, "秘籍", [player] { return GameDataHelper::cardmijihechengShouldHasHongDian(player); }},
      {BagTab::Fortunes, "奇缘"},
  };
  // The rows scroll under the tab bar.
  _list = eng::Node::create();
  _list->setName("baglistholder");
  addChild(_list, 2);
  _tabs = ui::TabRow::create(
      *this, {"jinengtab1.png", "jinengtab2.png", 120}, std::move(tabs),
      [this](int tag) {
        _tab = tag;
        showTab();
      },
      // A touch on a tab drags the list shown, and one that moved switches
      // nothing.  Each tab builds a list of its own, and the tabs are
      // redrawn once it is there.
      [this](eng::Node* button, int, std::function<void()> action) {
        // Looked up on the call instead of captured, because the list changes with the tab;
        // without one the button gets a plain tap.
        if (auto* list = collections::bagListIn(_list))
          list->handle(button, std::move(action));
        else
          onTap(button, std::move(action));
      });
  _tabs->setPosition(70, v.height - 100);
  addChild(_tabs, 3);
  eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("fubenfengexian.png");
  line->setPosition(v.width / 2, v.height - 130);
  addChild(line, 3);
  observe(Notify::kShenQiListClosed, [this](const eng::Value* kind) { itemsChanged(kind); });
  observe(Notify::kShenQiHuiShouClosed, [this](const eng::Value* kind) { itemsChanged(kind); });
  return true;
}

void BeiBaoScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("darkpageback.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  showTab();
}

void BeiBaoScene::showTab() {
  // The part goes first: the refreshed tab buttons attach to whatever list stands in _list.
  _parts.show(_tab, _list);
  _tabs->refresh();
}

void BeiBaoScene::itemsChanged(const eng::Value* kind) {
  // A notice without a value counts as 0, which is neither kind and is ignored; 5 selects tab 2
  // and 6 selects tab 3.
  const int k = kind ? kind->asInt() : 0;
  if (k != collections::kArtifactKind && k != collections::kManualKind) return;
  _tabs->select(k == collections::kArtifactKind ? BagTab::Artifacts : BagTab::Manuals);
}

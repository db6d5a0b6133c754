/*
 * Turns the player's listed inventory rows into rows of the bag's first tab, each with a framed
 * picture, count, name and effect. The rules supply the data and texts, the shared row helpers the
 * layout and get button, and this part only draws what is special to goods.
 */
#include "src/collections/BagGoodsPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/BagRows.h"
#include "src/collections/BeiBaoRules.h"
#include "src/collections/CollectionLook.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/ui/GradeGems.h"
#include "src/ui/ItemLooks.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Screen.h"

using namespace collections;

void BagGoodsPart::build(eng::Node* into) {
  ui::ScrollArea* list = collections::bagList(screen(), into);
  const float firstTop = screen().visibleSize().height - 150;
  const std::vector<GameDataHelper::BagGoodsRow> goods = GameDataHelper::getBagGoods(screen().playerId());
  for (size_t k = 0; k < goods.size(); ++k) {
    const GameDataHelper::BagGoodsRow g = goods[k];
    // Goods have no item id of their own, so kind and level identify them and the id is passed as
    // 0. The handler reaches the screen through this part, which must therefore live as long as
    // the list's buttons.
    auto open = [this, g] { go::getResourceLayer(&screen(), g.kind, g.level, 0); };
    // Position and delay differ here: k counts the rows shown, g.delay is the place among all
    // inventory rows read. The button's tag is the inventory row id.
    addBagRow(*list, static_cast<int>(k), firstTop, g.delay, "huoqupbutton", g.rowId, open, [g](eng::Sprite* row) {
      const eng::Size r = row->getContentSize();
      const ui::ItemLook look = ui::itemLook(g.kind, g.level);
      eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(look.frame);
      frame->setName("bagframe");
      frame->setAnchorPoint(ui::kLeftMiddle);
      frame->setPosition(20, r.height / 2);
      row->addChild(frame, 2);
      const eng::Size f = frame->getContentSize();
      eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(look.picture);
      picture->setName("bagpicture");
      // Fits the picture's width to the frame less 20: a 160 wide picture in a 100 wide frame is
      // scaled by 0.5. The check avoids a division by zero for an empty picture.
      if (picture->getContentSize().width > 0) picture->setScale((f.width - 20) / picture->getContentSize().width);
      picture->setPosition(f.width / 2, f.height / 2);
      frame->addChild(picture, 1);
      if (ResourceKind::isGradedItem(g.kind)) ui::addGradeGems(frame, g.level, f.width / 2, f.height - 10, 2);
      eng::Label* count = bagCount(static_cast<int>(g.count));
      count->setPosition(f.width / 2, 20);
      frame->addChild(count, 3);
      bagName(row, g.name, r.height - 30)->setTextColor(eng::Color4B(kYellow, 255));
      bagEffect(row, g.effect, r.height / 2 - 10, false);
    });
  }
  // Five rows give 680 - 700, held at 0; six give 850 - 700 = 150.
  setBagLimit(*list, static_cast<int>(goods.size()), 700);
}

/*
 * Fills the fortune tab with a line giving the player's points and one row per group of equal
 * fortunes. The points label is added to the list's content, so it belongs to the scrolled part
 * together with the rows. Rows are only described here and get their pictures when the list asks
 * for them.
 */
#include "src/collections/BagFortunesPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/BagRows.h"
#include "src/collections/BeiBaoRules.h"
#include "src/collections/CollectionLook.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/ui/FortuneText.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Screen.h"

using namespace collections;

void BagFortunesPart::build(eng::Node* into) {
  ui::Screen& s = screen();
  const eng::Size v = s.visibleSize();
  ui::ScrollArea* list = bagList(s, into);
  eng::Label* points = ui::outlinedLabel(
      core::textf("少侠共拥有奇缘点: %lli点", static_cast<long long>(GameDataHelper::getBagFortunePoints(s.playerId()))), 30,
      kYellow);
  points->setName("bagfortunepoints");
  points->setAnchorPoint(ui::kLeftMiddle);
  points->setPosition(10, v.height - 160);
  list->content()->addChild(points, 2);
  const std::vector<GameDataHelper::BagGroup> groups = GameDataHelper::getBagFortunes(s.playerId());
  for (size_t k = 0; k < groups.size(); ++k) {
    // Copied, as the lambdas below hold it after `groups` is gone.
    const GameDataHelper::BagGroup g = groups[k];
    auto open = [&s, g] { go::getResourceLayer(&s, ResourceKind::Fortune, g.level, g.id); };
    // The first row's top is 200 below the screen's top, which leaves room for the points line at
    // 160. The index k serves as place, slide delay and button tag alike.
    addBagRow(*list, static_cast<int>(k), v.height - 200, static_cast<int>(k), "huoquqiyuanbutton",
              static_cast<int>(k), open, [g](eng::Sprite* row) {
                const eng::Size r = row->getContentSize();
                eng::Node* icon = GameDataHelper::getQiYuanIcon(g.id, false, g.level, false, false);
                icon->setName("bagicon");
                icon->setPosition(70, r.height / 2);
                row->addChild(icon, 2);
                eng::Label* count = bagCount(g.count);
                count->setPosition(70, r.height / 2 - 30);
                row->addChild(count, 3);
                bagName(row, g.name, r.height - 40)->setTextColor(GameDataHelper::getZhuangBeiMiJiNameColor(g.nameColour));
                bagEffect(row, GameDataHelper::getQiYuanXiaoGuoDesString(g.id, g.level), r.height / 2, true);
              });
  }
  // Four rows give 510 - 650, held at 0; five give 680 - 650 = 30.
  setBagLimit(*list, static_cast<int>(groups.size()), 650);
}

/*
 * Builds either the artifact or the manual tab, depending on the type given to the constructor.
 * Two header buttons, for recycling and synthesis, stand above the item rows in the same scrolled
 * content. The type picks the captions, button names, red dot rule and effect text, while the
 * grouping and the row frame are common to both.
 */
#include "src/collections/BagItemsPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/BagRows.h"
#include "src/collections/BeiBaoRules.h"
#include "src/collections/CollectionLook.h"
#include "src/collections/CollectionReads.h"
#include "src/collections/ShenQiMiJiRules.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDots.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Screen.h"

using namespace collections;

namespace {

// Makes a captioned button in the list's content and registers it with the list rather than the
// screen, as the rows do with their get buttons. The button is returned so that the caller can
// hang a red dot on it.
eng::Sprite* headerButton(ui::ScrollArea& list, const char* name, const std::string& caption, eng::Vec2 anchor,
                          float x, float y, std::function<void()> action) {
  eng::Sprite* b = eng::Sprite::createWithSpriteFrameName("quedingbtn1.png");
  b->setName(name);
  b->setAnchorPoint(anchor);
  b->setPosition(x, y);
  list.content()->addChild(b, 2);
  eng::Label* l = ui::outlinedLabel(caption, 30, kCaption, 3, kCaptionOutline);
  l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
  b->addChild(l, 1);
  list.button(b, std::move(action));
  return b;
}

}  // namespace

void BagItemsPart::build(eng::Node* into) {
  ui::Screen& s = screen();
  const eng::Size v = s.visibleSize();
  const bool artifacts = _type == kArtifactType;
  // Two numberings are in use: the synthesis list takes this kind, while recycling, the item query
  // and the get screen take _type.
  const int kind = kindOfType(_type);
  ui::ScrollArea* list = bagList(s, into);
  // The type is captured by value, so the handler doesn't depend on this part.
  headerButton(*list, "huishoubutton", "一键回收", ui::kTopLeft, 5, v.height - 155,
               [&s, type = _type] { go::yiJianHuiShouLayer(&s, type); });
  eng::Sprite* synth = headerButton(*list, "hechengbutton", artifacts ? "合成神器" : "合成秘籍", {1, 1}, v.width - 5,
                                    v.height - 155, [&s, kind] { go::shenQiMiJiListLayer(&s, kind, 4, 1); });
  // The dot goes on the synthesis button, and each type asks its own rule.
  ui::redDot(synth, artifacts ? GameDataHelper::cardshenqihechengShouldHasHongDian(s.playerId())
                              : GameDataHelper::cardmijihechengShouldHasHongDian(s.playerId()));
  const std::vector<GameDataHelper::BagGroup> groups = GameDataHelper::getBagItems(_type, s.playerId());
  for (size_t k = 0; k < groups.size(); ++k) {
    // The handlers run after this loop has ended, so they hold their own copy of the group.
    const GameDataHelper::BagGroup g = groups[k];
    auto open = [&s, g, type = _type] { go::getResourceLayer(&s, type, g.level, g.id); };
    // Rows start 250 below the screen's top, under the header buttons, whose tops are at 155.
    addBagRow(*list, static_cast<int>(k), v.height - 250, static_cast<int>(k),
              artifacts ? "huoqushenqibutton" : "huoqumijibutton", static_cast<int>(k), open,
              [g, artifacts](eng::Sprite* row) {
                const eng::Size r = row->getContentSize();
                eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("chengdaojunkuang.png");
                frame->setName("bagframe");
                frame->setAnchorPoint(ui::kLeftMiddle);
                frame->setPosition(20, r.height / 2);
                row->addChild(frame, 2);
                const eng::Size f = frame->getContentSize();
                // The icon is a child of the frame and centred by the frame's size, so moving the
                // frame moves icon and count too.
                eng::Node* icon = GameDataHelper::getShenQiMiJiIconImage(g.id, artifacts, false, g.level, true);
                icon->setName("bagicon");
                icon->setPosition(f.width / 2, f.height / 2);
                frame->addChild(icon, 1);
                eng::Label* count = bagCount(g.count);
                count->setPosition(f.width / 2, 20);
                frame->addChild(count, 3);
                bagName(row, g.name, r.height - 40)->setTextColor(GameDataHelper::getZhuangBeiMiJiNameColor(g.nameColour));
                // A manual has a single wrapped text, and its row is finished here. The rest of
                // the lambda is for artifacts only.
                if (!artifacts) return bagEffect(row, GameDataHelper::manualEffectText(g.id, g.level), r.height / 2, true);
                const std::vector<std::string> lines = GameDataHelper::getZhuangBeiDescription(g.id, g.level);
                for (size_t j = 0; j < lines.size(); ++j) {
                  eng::Label* l = ui::label(lines[j], 20);
                  l->setName("bageffect");
                  l->setAnchorPoint(ui::kTopLeft);
                  // Lines go down in steps of 25 from the row's middle, so the third line stands
                  // 50 below it. They are plain labels without a wrap width, unlike the manual's
                  // text.
                  l->setPosition(140, r.height / 2 - 25.f * static_cast<float>(j));
                  row->addChild(l, 2);
                }
              });
  }
  // Four rows give 510 - 600, held at 0; five give 680 - 600 = 80.
  setBagLimit(*list, static_cast<int>(groups.size()), 600);
}

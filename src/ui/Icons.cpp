// Square icons of heroes, enemies, fortunes, artifacts and manuals: a back or
// frame, the picture, and what the caller asks for of name, gems, stars,
// level and fragment mark.  Each call builds a new tree; nothing is cached.
#include "src/ui/GameDisplay.h"

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/TextFormat.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GradeGems.h"
#include "src/ui/IconRules.h"
#include "src/ui/Layout.h"

namespace {

using eng::Sprite;

Sprite* picture(const std::string& name, const char* nodeName) {
  Sprite* s = Sprite::createWithSpriteFrameName(name);
  s->setName(nodeName);
  return s;
}

// Scales `s` uniformly so that it is `width` wide.
void fitWidth(eng::Node* s, float width) {
  // A picture without width keeps its scale, since the division would have no usable result.
  const float w = s->getContentSize().width;
  if (w > 0) s->setScale(width / w);
}

eng::Label* iconLabel(const std::string& text, float size, int outline, const eng::Color4B& colour) {
  eng::Label* l = eng::Label::createWithTTF(text, ui::kFont, size);
  l->setTextColor(colour);
  l->enableOutline(eng::Color4B::BLACK, outline);
  return l;
}

// Root, back and head of the hero and enemy icons; the head is scaled
// against the back it is first laid on.
Sprite* headIcon(int cardId, const char* back, const char* board, eng::Sprite** backOut, eng::Sprite** boardOut) {
  // The root has no picture of its own and the parts are laid around its origin. Callers therefore
  // count from the middle of the icon: -height / 2 is the lower edge, and height / 2 the upper
  // one.
  Sprite* root = Sprite::create();
  Sprite* b = picture(back, "iconback");
  root->addChild(b, 1);
  Sprite* head = picture(core::textf("xiakeheadimage%i.png", cardId), "iconpicture");
  // Leaves 10 units of the back's width free: on a back 110 wide the head becomes 100 wide.
  fitWidth(head, b->getContentSize().width - 10);
  root->addChild(head, 2);
  Sprite* d = picture(board, "iconboard");
  root->addChild(d, 3);
  *backOut = b;
  *boardOut = d;
  return root;
}

std::string cardName(int cardId) { return g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "CardName"); }

}  // namespace

Sprite* GameDataHelper::getCardIconImage(int cardId, int grade, int stars, bool withName, bool withStars,
                                         bool fragment, int /*unused: callers pass the player id*/) {
  Sprite *back = nullptr, *board = nullptr;
  Sprite* root = headIcon(cardId, "xiakeheadbackwhite.png", "xiakeheadboardwhite.png", &back, &board);
  const std::string word = ui::heroIconColourWord(grade);
  // The head was already fitted to the white back, and the grade's back and board are swapped in
  // afterwards without fitting it again.
  back->setSpriteFrame("xiakeheadback" + word + ".png");
  board->setSpriteFrame("xiakeheadboard" + word + ".png");
  // Taken after the swap, so that gems, name, stars and fragment mark follow the back that is
  // shown.
  const eng::Size size = back->getContentSize();
  if (grade >= 1) ui::addGradeGems(root, grade, 0, size.height / 2 - 5, 4);
  if (withName) {
    eng::Label* name = iconLabel(cardName(cardId), 20, 3, getCardNameColorByPinJie(grade));
    name->setName("iconname");
    name->setPosition(0, -size.height / 2 - 15);
    root->addChild(name, 3);
  }
  if (withStars) {
    // Stars stand 10 apart, each one level higher than the last, so that it lies over its left
    // neighbour. No more than seven are drawn, whatever count is passed.
    for (int i = 0; i < stars && i < 7; ++i) {
      Sprite* star = picture("chengkapaixingxing.png", "iconstar");
      star->setTag(i);
      star->setScale(0.6f);
      star->setPosition(-size.width / 2 + 17 + 10.f * i, -size.height / 2 + 10);
      root->addChild(star, 4 + i);
    }
  }
  if (fragment) {
    eng::Label* mark = iconLabel("碎片", 20, 3, {255, 0, 0, 255});
    mark->setName("iconfragment");
    mark->setAnchorPoint(ui::kLeftMiddle);
    mark->setPosition(-size.width / 2 + 5, size.height / 2 - 15);
    root->addChild(mark, 4);
  }
  return root;
}

// Enemies have no grade here: back and board are fixed pictures, and the name takes the colour of
// grade 0.
Sprite* GameDataHelper::getEnemyCardIconImage(int cardId, bool withName) {
  Sprite *back = nullptr, *board = nullptr;
  Sprite* root = headIcon(cardId, "jinengkuang1.png", "skilliconboard.png", &back, &board);
  if (withName) {
    eng::Label* name = iconLabel(cardName(cardId), 20, 3, getCardNameColorByPinJie(0));
    name->setName("iconname");
    name->setPosition(0, -back->getContentSize().height / 2 - 12);
    root->addChild(name, 3);
  }
  return root;
}

Sprite* GameDataHelper::getQiYuanIcon(int qiyuanId, bool withName, int level, bool withLevel, bool plainBack) {
  Sprite* root = Sprite::create();
  const int colour = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(qiyuanId, "QiColor");
  Sprite* back = picture(plainBack ? "qiyuaniconback.png" : ui::frameOfItemColour(colour, "qiyuaniconback.png"),
                         "iconback");
  root->addChild(back, 1);

  std::vector<std::string> frames;
  // The picture loops through ten frames named after the fortune, at 0.1 seconds each, so one
  // round takes a second. All ten must exist for each fortune id.
  for (int i = 1; i <= 10; ++i) frames.push_back(core::textf("qiyuanicon%i-%i.png", qiyuanId, i));
  Sprite* pic = picture(frames.front(), "iconpicture");
  eng::Animation* animation = eng::Animation::createWithFrameNames(frames, 0.1f);
  animation->setRestoreOriginalFrame(false);
  pic->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
  root->addChild(pic, 2);

  std::string text;
  if (withName) text = g_qiyuanbasecsvhelper->getDataByIDandTitle(qiyuanId, "QiName");
  // Replaces the name when both are asked for; the name then gets a label of its own further down.
  // With neither flag the label is still added, but empty.
  if (withLevel) text = core::textf("Lv.%i", level);
  eng::Label* label = iconLabel(text, 22, 2, getZhuangBeiMiJiNameColor(colour));
  label->setName("iconlabel");
  const float h = back->getContentSize().height;
  // On the plain back the label sits inside the frame, otherwise below it. For a back 100 high
  // that is y = -35 against y = -60.
  if (plainBack) {
    label->setPosition(0, -h / 2 + 15);
    label->setScale(0.8f);
  } else {
    label->setPosition(0, -h / 2 - 10);
  }
  root->addChild(label, 3);
  if (withName && withLevel) {
    // The level takes the label; the name, in its colour, goes across the
    // icon's top, so that a fortune found, dropped or worn says what it is.
    eng::Label* name = iconLabel(g_qiyuanbasecsvhelper->getDataByIDandTitle(qiyuanId, "QiName"), 22, 2,
                                 getZhuangBeiMiJiNameColor(colour));
    name->setName("iconname");
    name->setScale(0.8f);
    name->setPosition(0, h / 2 - 15);
    root->addChild(name, 3);
  }
  return root;
}

Sprite* GameDataHelper::getShenQiMiJiIconImage(int itemId, bool artifact, bool withName, int starLevel,
                                               bool withStars) {
  CSVHelper* table = artifact ? g_shenqicsvhelper : g_mijicsvhelper;
  const int colour = table->getIntDataByIDandTitle(itemId, "Color");
  Sprite* root = Sprite::create();
  Sprite* frame = picture("baidaojunkuang.png", "iconframe");
  root->addChild(frame, 1);
  Sprite* pic = picture("zhuangbei1.png", "iconpicture");
  // The scale is worked out from the two pictures laid first, and the item's own frame and picture
  // are swapped in after it. The item's picture is not measured, so it needs the same width as the
  // first one to fit alike.
  fitWidth(pic, frame->getContentSize().width - 10);
  root->addChild(pic, 2);
  frame->setSpriteFrame(ui::frameOfItemColour(colour, "baidaojunkuang.png"));
  pic->setSpriteFrame(core::textf(artifact ? "zhuangbei%i.png" : "miji%i.png", itemId));
  // Read after the frame is swapped, so the name and stars line up with the frame that is shown.
  const eng::Size size = frame->getContentSize();
  if (withName) {
    eng::Label* name = iconLabel(table->getDataByIDandTitle(itemId, "Name"), 20, 3, getZhuangBeiMiJiNameColor(colour));
    name->setName("iconname");
    name->setPosition(0, -size.height / 2 - 12);
    root->addChild(name, 3);
  }
  if (withStars) {
    const ui::ItemStars stars = ui::itemStars(starLevel);
    const int count = stars.full + (stars.half ? 1 : 0);
    for (int i = 0; i < count; ++i) {
      // The half star comes last, at the index equal to the number of full ones. Star level 13
      // gives one full star at 0 and a half one at 1; without a half star the loop ends before
      // that index.
      const bool half = i == stars.full;
      Sprite* star = picture(half ? stars.halfPicture : stars.fullPicture, half ? "iconhalfstar" : "iconstar");
      star->setTag(i);
      // Stars are 30 wide but only 19 apart, so neighbours overlap by 11.
      fitWidth(star, 30);
      star->setPosition(-size.width / 2 + 15 + 19.f * i, -size.height / 2 + 10);
      root->addChild(star, 4);
    }
  }
  return root;
}

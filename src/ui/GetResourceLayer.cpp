/*
 * Shows one item and the places it can be got from, with a button on each row that goes to that
 * place. The request passes through three globals into the layer's own fields, and prepare turns
 * it into a single entry from which the item and the rows are both drawn. One scroll area over the
 * whole screen handles the drags and all the buttons, and moves a content node behind a fixed
 * clipping band. A tap on a row's button ends in goTo, which picks the scene.
 */
#include "src/ui/GetResourceLayer.h"

#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GradeGems.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"

// The arguments of the next pop-up: createGetResourceLayer fills them and prepare copies them, so
// they have to be set before a bare create().
int currenttype = 0;
int currentitemlevel = 0;
int currentitemid = 0;

void resetGetResourceArguments() {
  currenttype = 0;
  currentitemlevel = 0;
  currentitemid = 0;
}

namespace {

using ui::Element;
using ui::fromEnd;
using ui::kCentre;
using ui::kHalf;
using ui::px;

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr eng::Color3B kCaption{56, 17, 3};
constexpr eng::Color3B kGold{250, 210, 117};

// The rows show through a band from 270 to 890 above the bottom edge.
constexpr float kBandBottom = 270;
constexpr float kBandHeight = 620;
// The content rests between 0 and its height less this much above its start.
constexpr float kScrollSlack = 520;

// The panel, its title and "确定"; the title's y is T = H - 185.
const Element kPanel[] = {
    {"panel", "root", ui::pic("buzhendi.png"), {kHalf, kHalf}, kCentre, 2},
    {"title", "root", ui::outlined(36, kWhite, kBlack, 3, "获取途径"), {kHalf, fromEnd(185)}, kCentre, 101},
    {"okbutton", "root", ui::pic("quedingbtn1.png"), {kHalf, fromEnd(925)}, kCentre, 102},
    {"okcaption", "okbutton", ui::outlined(30, kCaption, kGold, 3, "确定"), {kHalf, kHalf}, kCentre, 0},
};

// The item, under the title, in the scrolling content.
const Element kItem[] = {
    {"frame", "root", ui::pic("chengdaojunkuang.png"), {px(50), fromEnd(315)}, ui::kLeftMiddle, 2},
    {"icon", "frame", ui::pic("expdan.png"), {kHalf, kHalf}, kCentre, 2},
    {"name", "root", ui::text(30, {255, 255, 0}), {px(180), fromEnd(285)}, ui::kLeftMiddle, 2},
    {"description", "root", ui::wrapped(20, 390), {px(180), fromEnd(315)}, ui::kTopLeft, 2},
    {"separator", "root", ui::pic("daojufengexian.png"), {kHalf, fromEnd(395)}, kCentre, 2},
};

// One source row: its text and its go button.
const Element kSourceRow[] = {
    {"sourcetext", "root", ui::wrapped(30, 340, {1, 31, 56}), {px(20), kHalf}, ui::kLeftMiddle, 2},
    {"qianwangbutton", "root", ui::pic("tongyongbutton1.png"), {fromEnd(60), kHalf}, kCentre, 2},
    {"qianwangcaption", "qianwangbutton", ui::outlined(26, {44, 10, 3}, kGold, 3, "前往"), {kHalf, kHalf}, kCentre, 0},
};

}  // namespace

GetResourceLayer* GetResourceLayer::createGetResourceLayer(int kind, int level, int itemId) {
  currenttype = kind;
  currentitemlevel = level;
  currentitemid = itemId;
  return create();
}

GetResourceLayer* GetResourceLayer::create() { return eng::createAutoreleased<GetResourceLayer>(); }

bool GetResourceLayer::prepare() {
  setName("getresourcelayer");
  _kind = currenttype;
  _level = currentitemlevel;
  _itemId = currentitemid;
  // Looked up once from the copied arguments; building the screen only reads the entry, so later
  // changes to the globals do not reach an open pop-up.
  _entry = ui::itemSourceEntry(_kind, _level, _itemId);
  return true;
}

// Rows are 100 each on top of 150, so three rows give 450 - 520, which is held at 0 and does not
// scroll, while six give 750 - 520 = 230.
float GetResourceLayer::scrollLimit() const { return std::max(0.f, _contentHeight - kScrollSlack); }

void GetResourceLayer::build() {
  const eng::Size v = visibleSize();
  // A drag that starts anywhere scrolls, on a button too, and a touch that
  // ends on its button acts even after a drag; a tap elsewhere does nothing
  // (only "确定" closes).  The list, clipped to its band, follows the area.
  ui::ScrollSpec spec;
  spec.taps = ui::TapPolicy::EndInsideTaps;
  // The limit is a function and not a number because _contentHeight is set only later, when
  // buildSources has counted the rows.
  spec.limit = [this] { return scrollLimit(); };
  _scroll = ui::ScrollArea::create(*this, {0, 0, v.width, v.height}, std::move(spec));
  _scroll->setName("resourcedragarea");
  // The area is made before the content node, hence the test for null before moving it.
  _scroll->setOnScrolled([this](float offset) {
    if (_content) _content->setPositionY(offset);
  });
  root()->addChild(_scroll, 1);

  ui::Laid panel = ui::lay(root(), kPanel, v);
  // The button is registered with the scroll area, like those of the rows, so that one place tells
  // taps from drags.
  _scroll->button(panel["okbutton"], [this] { close(); });

  eng::Sprite* stencil = eng::Sprite::createWithSpriteFrameName("blackshader.png");
  stencil->setAnchorPoint(ui::kBottomLeft);
  stencil->setPosition(0, kBandBottom);
  const eng::Size s = stencil->getContentSize();
  // Scaled from its bottom left corner, the stencil covers the full width from 270 to 890. The
  // size test avoids dividing by zero.
  if (s.width > 0 && s.height > 0) stencil->setScale(v.width / s.width, kBandHeight / s.height);
  eng::ClippingNode* band = eng::ClippingNode::create(stencil);
  root()->addChild(band, 10);
  _content = eng::Node::create();
  _content->setName("resourcecontent");
  // Scrolling moves this child and not the band, so the visible window stays put while the item
  // and rows pass through it. The title and "确定" hang on the root and do not move.
  band->addChild(_content);

  buildItem(_content);
  buildSources(_content, band);
}

void GetResourceLayer::buildItem(eng::Node* content) {
  ui::Laid item = ui::lay(content, kItem, visibleSize());
  eng::Sprite* frame = item.sprite("frame");
  eng::Sprite* icon = item.sprite("icon");
  frame->setSpriteFrame(_entry.frame);
  icon->setSpriteFrame(_entry.picture);
  const eng::Size f = frame->getContentSize();
  // ui::lay centred the icon in the frame picture named in kItem; the entry's own frame may differ
  // in size, so the icon is centred again from the size read after the change.
  icon->setPosition(f.width / 2, f.height / 2);
  item.text("name", _entry.name);
  // An entry without a colour of its own keeps the yellow given in kItem.
  if (_entry.nameItemColour)
    item.label("name")->setTextColor(GameDataHelper::getZhuangBeiMiJiNameColor(*_entry.nameItemColour));
  item.text("description", _entry.description);

  eng::Sprite* builtIcon = nullptr;
  switch (_entry.icon) {
    case ui::ItemSourceEntry::Icon::Picture:
      break;
    case ui::ItemSourceEntry::Icon::Artifact:
    case ui::ItemSourceEntry::Icon::Manual:
      // Artifacts and manuals share one builder and differ in its second argument. The name is
      // left off, as the label beside the frame already shows it.
      builtIcon = GameDataHelper::getShenQiMiJiIconImage(
          _itemId, _entry.icon == ui::ItemSourceEntry::Icon::Artifact, false, _level, true);
      break;
    case ui::ItemSourceEntry::Icon::Fortune:
      builtIcon = GameDataHelper::getQiYuanIcon(_itemId, false, _level, false, false);
      break;
  }
  if (builtIcon) {
    // Shrunk to nothing instead of removed, because its position is still needed to place the
    // built icon.
    icon->setScale(0);
    builtIcon->setName("itemicon");
    builtIcon->setPosition(icon->getPosition());
    frame->addChild(builtIcon, 3);
  }
  // The frame goes transparent, but what it holds stays.
  if (_entry.frameHidden) frame->setOpacity(0);
  // For entries with gems, _level serves as the grade. The gems hang on the frame, centred 10
  // below its top edge.
  if (_entry.gradeGems) ui::addGradeGems(frame, _level, f.width / 2, f.height - 10, 4);
}

// Adds a row for each source, in the order of the entry, and sets the content height that
// scrollLimit depends on. An entry without sources adds no rows and leaves the height at 150.
void GetResourceLayer::buildSources(eng::Node* content, eng::ClippingNode* band) {
  const eng::Size v = visibleSize();
  const int rows = static_cast<int>(_entry.sources.size());
  for (int k = 0; k < rows; ++k) {
    const ui::ItemSource& source = _entry.sources[k];
    eng::Sprite* row = eng::Sprite::createWithSpriteFrameName("qianwangitemback.png");
    row->setName("sourcerow");
    row->setTag(k);
    row->setAnchorPoint(ui::kTopMiddle);
    // The first row's top is 435 below the top of the screen, and each further one 100 lower: on a
    // screen 1280 high they stand at 845, 745, 645 and so on.
    const eng::Vec2 place(v.width / 2, v.height - 185 - 250 - 100.f * k);
    // The row starts centred half a screen left of the edge, which hides any row no wider than the
    // screen. It already has its final height, so the slide is purely sideways.
    row->setPosition(-v.width / 2, place.y);
    content->addChild(row, 3);
    // The rows slide in from the left one after another.
    row->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * k), eng::MoveTo::create(0.2f, place)));

    ui::Laid cells = ui::lay(row, kSourceRow, v);
    cells.text("sourcetext", source.text);
    eng::Node* go = cells["qianwangbutton"];
    go->setTag(k);
    // A row scrolled out of the band is hidden, and so is its button.
    _scroll->button(go, [this, go, band, place = source.place] {
      // Worked out at the moment of the tap, since scrolling moves the button. The centre decides:
      // a button cut by the band's edge still acts while its centre is inside.
      const eng::Vec2 centre = go->convertToWorldSpace({go->getContentSize().width / 2, go->getContentSize().height / 2});
      if (band->getStencilWorldRect().containsPoint(centre)) goTo(place);
    });
  }
  // The 100 here is the row spacing used for place above; the two must change together or the last
  // rows could not be scrolled into view.
  _contentHeight = 100.f * rows + 150;
}

// Opens the scene that belongs to a source's place. None does nothing, so a row that merely tells
// something can carry a button without effect.
void GetResourceLayer::goTo(ui::SourcePlace place) {
  using P = ui::SourcePlace;
  switch (place) {
    case P::None:
      return;
    case P::MainLineDrops:
      go::jiangHuSceneAt(LevelType::MainLine);
      return;
    case P::EliteDrops:
      go::jiangHuSceneAt(LevelType::Elite);
      return;
    case P::HeroDraws:
      go::qiYuScene(QiYuTab::HeroDraw);
      return;
    case P::HeroLevelPage:
      openFirstHero();
      return;
    case P::VermilionBird:
      go::jiangHuSceneAtBeast(DailyBeast::VermilionBird);
      return;
    case P::ChessChests:
      go::zhenLongQiJuLevelScene();
      return;
    // Two kinds of source lead to the same welfare page.
    case P::EventVipWelfare:
    case P::VipDailyWelfare:
      go::huoDongScene(EventPage::VipWelfare);
      return;
    case P::EssentialsShop:
      go::qiYuScene(QiYuTab::Essentials);
      return;
    case P::PointsShop:
      go::qiYuScene(QiYuTab::Points);
      return;
    case P::MainLineRange:
    case P::EliteRange: {
      // Both ranges take the same path and differ in the level type and in the function that finds
      // the chapter from the item's level and the player.
      const bool main = place == P::MainLineRange;
      const int type = main ? LevelType::MainLine : LevelType::Elite;
      const int chapter = main ? ui::mainLineSourceChapter(_level, playerId()) : ui::eliteSourceChapter(_level, playerId());
      // Chapter 0 stands for no particular chapter: the scene opens at the level type alone
      // instead of on a chapter's map.
      if (chapter == 0) {
        go::jiangHuSceneAt(type);
      } else {
        go::levelMapAt(type, chapter);
      }
      return;
    }
    case P::Dungeon:
      go::diXiaChengLevelScene();
      return;
    case P::SectConquest:
      go::yiTongJiangHuScene();
      return;
  }
}

// Opens the detail page of the first hero in the current formation. Entries of 0 or less are
// passed over, so for 0, 0, 12, 7 it opens card 12.
void GetResourceLayer::openFirstHero() {
  for (int cardId : GameDataHelper::getZhenRongCardIds(g_currentzhenrong, playerId())) {
    if (cardId > 0) {
      go::xiaKeDetailScene(cardId);
      return;
    }
  }
  // Reached when the formation holds no hero; the full hero list opens instead, so the tap still
  // leads somewhere.
  go::allXiaKeScene(HeroListMode::Browse, 0);
}

/*
 * Runs the events screen, which shows one page at a time, chosen by the global currenthuodongflag.
 * An icon press or switchPage sets the flag, and updatehuodongContent then rebuilds icons, header
 * and rows; the pages hand their rows back through addPageRow. _shownPage tells a change of page
 * from a refresh, and _pageOpened says whether rows slide in. The chest reveal lies over the page:
 * showBuyResult starts it, getOneResult uncovers one reward at a time, and revealTapped goes on or
 * closes it.
 */
#include "src/events/HuoDongScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/events/EventCells.h"
#include "src/events/EventPages.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/ChestReveal.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScreenShade.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using namespace eventcells;

// Lives outside the scene, so the chosen page outlasts it until createScene or
// resetHuoDongArguments sets another. 0 has no page: the header stays blank and no rows are added.
int currenthuodongflag = 0;

void resetHuoDongArguments() { currenthuodongflag = 0; }

namespace {

// build fetches "bottom", "head", "titleplate", "title", "art" and "description" by these keys, so
// renaming one means changing it there as well.
const Element kFrame[] = {
    // key          parent  look                                at                          anchor        depth
    {"top",         "root", pic("huodongbacktop.png"),          {kHalf, kFull},             kTopMiddle,   100},
    {"bottom",      "root", pic("huodongbackbottom.png"),       {kHalf, px(0)},             kBottomMiddle, 100, "huodongbottom"},
    {"stripleft",   "root", pic("huodongiconleftback.png"),     {px(0), fromEnd(62)},       kTopLeft,     110},
    {"stripmid",    "root", pic("huodongiconmidback.png"),      {kHalf, fromEnd(62)},       kTopMiddle,   101},
    {"stripright",  "root", pic("huodongiconrightback.png"),    {kFull, fromEnd(62)},       {1, 1},       110},
    {"head",        "root", kGroup,                             {px(0), px(0)},             kBottomLeft,  105},
    {"titleplate",  "head", pic("huodongtitleback.png"),        {kFull, fromEnd(280)},      kRightMiddle, 2},
    {"title",       "head", outlined(40, kYellow, kBlack, 4),   {kFull, fromEnd(280)},      kCentre,      3,  "huodongtitle"},
    {"art",         "head", pic("xiakeimage3.png"),             {px(150), fromEnd(530)},    kBottomMiddle, 1, "huodongart"},
    {"description", "head", outlined(30, kWhite, {67, 97, 175}, 3), {px(210), fromEnd(400)}, kLeftMiddle, 2, "huodongdescription"},
};

// `page` is the number the page is registered under in prepare; `dot` is asked again each time the
// icons are rebuilt.
struct PageIcon {
  int page;
  const char* icon;
  bool (*dot)(int playerId);
};
// clang-format off
const PageIcon kIcons[] = {
    // page  icon                       red dot
    {1,      "huiyuanlibao1.png",       GameDataHelper::yongjiuhuiyuanShouldHasHongDian},
    {5,      "vipfuli1.png",            GameDataHelper::vipfuliShouldHasHongDian},
    {6,      "wuwanyuanbao1.png",       GameDataHelper::yuanbaojijinShouldHasHongDian},
    {7,      "shouchonglibao1.png",     GameDataHelper::xinshoulibaoShouldHasHongDian},
    {8,      "meiriqiandao1.png",       GameDataHelper::meiriqiandaoShouldHasHongDian},
};
// clang-format on

constexpr float kIconStripTop = 200;  // the strip's view, from the top of the screen
// Starting 200 below the screen's top and reaching up 120, the view covers 80 to 200 below it.
constexpr float kIconStripHeight = 120;
constexpr float kIconTop = 140;  // the icons' centres, from the top of the screen: inside the view
constexpr float kIconMostWidth = 100;
// The page's rows show between the header, whose art ends this far below the
// top of the screen (the first row starts 10 lower), and the bottom frame.
constexpr float kPageWindowBelowTop = 530;

}  // namespace

eng::Scene* HuoDongScene::createScene(int page) {
  // Set before the scene is made, because build reads the flag to choose its first page.
  currenthuodongflag = page;
  return eng::sceneWith<HuoDongScene>();
}

HuoDongScene* HuoDongScene::create() { return eng::createAutoreleased<HuoDongScene>(); }

HuoDongScene::~HuoDongScene() = default;

bool HuoDongScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  eng::srand48(static_cast<long>(TimeHelper::nowSeconds()));
  // Each page is made once and kept; later updates just build its content again. The numbers have
  // to match both kIcons and makeEventPage.
  for (int page : {1, 5, 6, 7, 8}) _pages.add(page, makeEventPage(page, *this));
  return true;
}

void HuoDongScene::build() {
  const eng::Size v = visibleSize();
  // Made just to be measured and not added to the scene: the middle background hangs from the
  // lower edge of the same picture, which kFrame lays.
  eng::Sprite* top = eng::Sprite::createWithSpriteFrameName("huodongbacktop.png");
  eng::Sprite* mid = eng::Sprite::createWithSpriteFrameName("huodongbackmid.png");
  mid->setAnchorPoint({0.5f, 1});
  mid->setPosition(v.width / 2, v.height - top->getContentSize().height);
  root()->addChild(mid, 10);
  Laid n = lay(root(), kFrame, v);
  _pageHead = eng::Node::create();
  n["head"]->addChild(_pageHead, 2);
  _header = {n.label("title"), n.sprite("art"), n.label("description"), _pageHead};
  eng::Node* plate = n["titleplate"];
  // The plate is anchored by its right edge, so its middle lies half its width to the left: at x
  // 640 and 300 wide, the title goes to 490.
  n["title"]->setPositionX(plate->getPositionX() - plate->getContentSize().width / 2);
  _header.description->setMaxLineWidth(400);
  const float artWidth = _header.art->getContentSize().width;
  if (artWidth > 0) _header.art->setScale(400 / artWidth);

  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Events), Depth::kBars);

  // A drag that starts anywhere on the screen moves the page, whose rows
  // show between the header and the bottom frame.
  ScrollSpec page{ScrollAxis::Vertical, nullptr};
  page.clip = true;
  const float bottom = n["bottom"]->getContentSize().height;
  // On a screen 1136 high with a bottom frame of 100, the window is 1136 - 530 - 100 = 506 high
  // and ends at 606, which is 530 below the top.
  page.window = {0, bottom, v.width, v.height - kPageWindowBelowTop - bottom};
  _pageArea = ScrollArea::create(*this, {0, 0, v.width, v.height}, page);
  _pageArea->setName("huodongpage");
  root()->addChild(_pageArea, 11);
  _iconArea = ScrollArea::create(*this, {0, v.height - kIconStripTop, v.width, kIconStripHeight},
                                 {ScrollAxis::Horizontal, [] { return 0.f; }});
  _iconArea->setName("huodongicons");
  root()->addChild(_iconArea, 108);
  _pageArea->lockAxesWith(_iconArea);

  _resultNode = eng::Node::create();
  _resultNode->setName("huodongresultnode");
  addChild(_resultNode, Depth::kReward);

  // Already equal to the flag, so the first update sees no change of page and does not scroll; the
  // slide-in is asked for separately by _pageOpened.
  _shownPage = currenthuodongflag;
  _pageOpened = true;
  updatehuodongContent();
}

void HuoDongScene::updatehuodongIcons() {
  _iconArea->clearRows();
  eng::Node* strip = _iconArea->content();
  for (size_t s = 0; s < std::size(kIcons); ++s) {
    const PageIcon& p = kIcons[s];
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(p.icon);
    icon->setName("huodongicon");
    icon->setTag(p.page);
    // The five centres fall at x 120, 225, 330, 435 and 540, and at y 200 - 140 = 60, the middle
    // of the strip's height.
    icon->setPosition(120 + 105.f * s, kIconStripTop - kIconTop);
    // Five icons stand 105 apart: a wider picture is shown at 100, so no icon hides its neighbour's dot.
    if (icon->getContentSize().width > kIconMostWidth) icon->setScale(kIconMostWidth / icon->getContentSize().width);
    strip->addChild(icon, 3);
    redDot(icon, p.dot(playerId()));
    if (p.page == currenthuodongflag) {
      eng::Sprite* ring = eng::Sprite::createWithSpriteFrameName("huodongiconxuanze.png");
      ring->setName("huodongiconxuanze");
      ring->setPosition(icon->getPosition());
      // One depth below the icon, so the turning ring shows around it and not over it.
      strip->addChild(ring, 2);
      ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(10, 360)));
    }
    const int page = p.page;
    _iconArea->button(icon, [this, page] {
      // The flag has to change before the update, which compares it with _shownPage to decide on
      // scrolling. Pressing the icon of the page already shown keeps the scroll place, but its
      // rows slide in again.
      currenthuodongflag = page;
      _pageOpened = true;
      updatehuodongContent();
    });
  }
}

// Safe to call for a plain refresh: after a claim the page is the same, so the player stays where
// he had scrolled to. The old rows go before the page adds new ones.
void HuoDongScene::updatehuodongContent() {
  updatehuodongIcons();
  _pageArea->clearRows();
  if (_shownPage != currenthuodongflag) {
    _pageArea->scrollTo(0);
    _shownPage = currenthuodongflag;
  }
  // Reset first, so a page that sets only part of the header, or a number without a page, shows
  // nothing left over from the page before.
  _header.title->setString("");
  _header.description->setString("");
  _header.art->setSpriteFrame("xiakeimage3.png");
  _header.art->setFlippedX(false);
  // A page's own header pieces go into a holder of the header that each build empties.
  if (!_pages.show(currenthuodongflag, _pageHead)) _pageArea->setLimit(0);
  // Cleared after the page is shown, because rows read it as they are filled. A row filled later
  // than this stands in its place at once.
  _pageOpened = false;
}

void HuoDongScene::addPageRow(int index, float top, const char* board, std::function<void(eng::Sprite*)> fill) {
  const eng::Size v = visibleSize();
  // Not added to the scene: it gives the board's size, which the bounds need before the row itself
  // is built.
  eng::Sprite* probe = eng::Sprite::createWithSpriteFrameName(board);
  const eng::Size b = probe->getContentSize();
  const eng::Rect bounds(v.width / 2 - b.width / 2, top - b.height, b.width, b.height);
  // The filler and the place are held by value for a later call, but `board` is just a pointer, so
  // pass a literal or text that outlives the row.
  _pageArea->addRow(bounds, [this, v, top, index, board, fill = std::move(fill)](eng::Node* row) {
    eng::Sprite* boardSprite = eng::Sprite::createWithSpriteFrameName(board);
    boardSprite->setName("huodongrow");
    boardSprite->setTag(index);
    boardSprite->setAnchorPoint({0.5f, 1});
    boardSprite->setPosition(v.width / 2, top);
    row->addChild(boardSprite, 2);
    fill(boardSprite);
    if (!_pageOpened) return;
    // The row starts a full screen width left of its place and each index waits 0.02 s longer: row
    // 3 sets off after 0.06 s and arrives at 0.26 s.
    boardSprite->setPositionX(-v.width / 2);
    boardSprite->runAction(eng::Sequence::create(eng::DelayTime::create(index * 0.02f),
                                                 eng::MoveTo::create(0.2f, {v.width / 2, top})));
  });
}

void HuoDongScene::bindHeroHead(eng::Node* head) {
  // Read now, not at the press, so the head must carry its card id before it is bound.
  const int cardId = head->getTag();
  _pageArea->button(head, [this, cardId] { go::xiaKeDetailLayer(this, cardId); });
}

void HuoDongScene::showRewards(const std::vector<GameDataHelper::EventReward>& rewards, bool capped) {
  showGranted(this, rewards, capped);
}

// The flag changes at once and the content after the delay, so another update in between already
// shows the new page. _pageOpened is not set here, unlike at an icon press.
void HuoDongScene::switchPage(int page, float delay) {
  currenthuodongflag = page;
  after(delay, [this] { updatehuodongContent(); });
}

// ---- The chest reveal

void HuoDongScene::showBuyResult(std::vector<GameDataHelper::EventReward> rewards) {
  // Kept in the scene because the rewards are uncovered by later timers and taps. _resultLeft
  // counts those still in the chest.
  _revealed = std::move(rewards);
  _resultLeft = static_cast<int>(_revealed.size());
  _resultShowing = true;
  _resultTapReady = false;
  _resultNode->removeAllChildrenWithCleanup(true);
  eng::Sprite* shade = makeScreenShade(visibleSize());
  shade->setName("huodongshade");
  shade->setOpacity(180);
  _resultNode->addChild(shade, 1);
  _resultCountLabel = dropRevealChest(_resultNode, visibleSize(), _resultLeft, "huodong");
  after(0.6f, [this] { getOneResult(); });
  // Every touch lands on the shade while the reveal is up: one that moves
  // drags the page beneath, and only a ready tap acts.
  _pageArea->handle(shade, [this] {
    if (_resultShowing && _resultTapReady) revealTapped();
  }, ScrollArea::OffList::Shade);
}

void HuoDongScene::getOneResult() {
  if (soundOn()) SoundHelper::playOpenBaoXiangSound();
  // Taps are ignored for half a second from here, so a quick double tap does not skip a reward.
  _resultTapReady = false;
  after(0.5f, [this] { _resultTapReady = true; });
  hopRevealChest(_resultNode, "huodong");
  --_resultLeft;
  if (_resultCountLabel) _resultCountLabel->setString(core::textf("%i", _resultLeft));
  // With three rewards _resultLeft drops to 2, 1 and 0, which gives the indexes 0, 1 and 2.
  const size_t shown = _revealed.size() - 1 - static_cast<size_t>(_resultLeft);
  after(0.1f, [this, shown] {
    // Checked when the timer fires, against the list as it is then. For an empty list _resultLeft
    // is -1, the unsigned sum wraps round to 0, and 0 >= 0 stops here before the list is read.
    if (shown >= _revealed.size()) return;
    const GameDataHelper::EventReward& r = _revealed[shown];
    showRevealResource(_resultNode, visibleSize(), r.itemId, r.level, r.count, "huodong");
  });
}

void HuoDongScene::revealTapped() {
  // Rewards are left, so this tap uncovers the next one; the tap after the last closes the reveal.
  if (_resultLeft >= 1) return getOneResult();
  _resultNode->removeAllChildrenWithCleanup(true);
  // The label went with the children just removed, and getOneResult tests this pointer before it
  // writes to it.
  _resultCountLabel = nullptr;
  _resultShowing = false;
  updatehuodongContent();
}

/*
 * Plays a range of conversation rows, one tap to a row, and closes after the last. The factory
 * leaves the range in two globals; prepare opens the table and starts at the first row, and build
 * draws the current row together with the rows before it. A tap moves _row on and rebuilds the
 * box, so build has to work for whichever row is current. Both globals are still read while the
 * box is open and must keep their values until it closes.
 */
#include "src/ui/DialogLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Layout.h"

int currentfromindex = 0;
int currenttoindex = 0;

namespace {

// Room kept clear above the continue hint, from its centre.
constexpr float kHintRoom = 24;

eng::Sprite* frame(const std::string& n) { return eng::Sprite::createWithSpriteFrameName(n); }

// A speaker's portrait: a hero's, or for id 0 the protagonist's sect figure.
std::string figureName(int id, int playerId) {
  // Ids below 1, negative ones too, take the figure of the player's sect.
  if (id >= 1) return core::textf("xiakeimage%i.png", id);
  return core::textf("menpairole%i.png", GameDataHelper::getPlayerSect(playerId));
}

}  // namespace

DialogLayer* DialogLayer::createDialogLayer(int first, int last) {
  currentfromindex = first;
  currenttoindex = last;
  return create();
}

DialogLayer* DialogLayer::create() { return eng::createAutoreleased<DialogLayer>(); }

DialogLayer::~DialogLayer() = default;

bool DialogLayer::prepare() {
  _table = std::make_unique<CSVHelper>();
  _table->openAndResolveFile("DialogConfig.csv");
  _row = currentfromindex;
  return true;
}

void DialogLayer::build() {
  // Each row starts with taps shut; the delayed call at the end of build opens them.
  _tapMark = false;
  if (soundOn()) SoundHelper::playFanYeSound();
  eng::Node* content = root();
  const float w = visibleSize().width, h = visibleSize().height;

  eng::Sprite* band = frame("blackshader.png");
  band->setAnchorPoint({0.5f, 0.f});
  band->setPosition(w / 2, 0);
  band->setOpacity(180);
  const eng::Size bs = band->getContentSize();
  if (bs.width > 0 && bs.height > 0) band->setScale((w + 10) / bs.width, 720 / bs.height);
  content->addChild(band, 3);

  const int r = _row;
  // Anything but "L" greys the left speaker here, while the boards below test for "R" and give
  // anything else the left board.
  const bool leftSpeaks = _table->getDataByIDandTitle(r, "LorR") == "L";
  eng::Sprite* left = frame(figureName(_table->getIntDataByIDandTitle(r, "LID"), playerId()));
  left->setPosition(100, h - 300);
  left->setFlippedX(true);
  eng::Sprite* right = frame(figureName(_table->getIntDataByIDandTitle(r, "RID"), playerId()));
  right->setPosition(w - 100, h - 300);
  (leftSpeaks ? right : left)->setColor(eng::Color3B::GRAY);
  content->addChild(left, 2);
  content->addChild(right, 2);

  // Earlier rows stack down the screen, 200 points each; those that would
  // reach the continue hint at the foot make room by leaving the stack.
  const float boardHeight = frame("diaboardleft.png")->getContentSize().height;
  // The screen height cancels out of the test: a row stays while 200 * (r - first) + boardHeight
  // is at most 616. For a board 200 high, two earlier rows fit (600) and a third (800) does not.
  // The loop ends at r, so the current row is drawn whatever its height.
  int first = currentfromindex;
  while (first < r && h - 440 - 200.f * static_cast<float>(r - first) - boardHeight < h - 1080 + kHintRoom) ++first;
  for (int i = first; i <= r; ++i) {
    const bool rightBoard = _table->getDataByIDandTitle(i, "LorR") == "R";
    eng::Sprite* board = frame(rightBoard ? "diaboardright.png" : "diaboardleft.png");
    board->setAnchorPoint({0.5f, 1.f});
    board->setPosition(w / 2, h - 440);
    board->setScale(0);
    content->addChild(board, 4);
    const eng::Size bsz = board->getContentSize();
    eng::Label* name = ui::label(_table->getDataByIDandTitle(i, "Name"), 30, {255, 255, 0});
    name->enableOutline(eng::Color4B::BLACK, 3);
    name->setPosition(175, bsz.height - 48);
    board->addChild(name);
    eng::Label* text = ui::label(_table->getDataByIDandTitle(i, "Content"), 24);
    text->setAnchorPoint({0.f, 1.f});
    text->setMaxLineWidth(bsz.width - 60);
    text->setPosition(30, bsz.height - 90);
    board->addChild(text);
    if (i == r) {
      board->runAction(eng::ScaleTo::create(0.2f, 1.f));
    } else {
      board->setScale(1);
      // The black copy lies above the labels as well, so the whole earlier row dims, words
      // included.
      eng::Sprite* shade = frame(rightBoard ? "diaboardright.png" : "diaboardleft.png");
      shade->setPosition(bsz.width / 2, bsz.height / 2);
      shade->setColor(eng::Color3B::BLACK);
      shade->setOpacity(180);
      board->addChild(shade, 3);
      // An earlier board starts where the previous row's build left it and slides down one place:
      // row r - 1 goes from h - 440 to h - 640.
      board->setPosition(w / 2, h - 440 - 200.f * (r - i) + 200);
      board->runAction(eng::MoveBy::create(0.1f, {0, -200}));
    }
  }

  // Over the boards, as it lies over the whole box.
  eng::Label* hint = ui::label("点击屏幕任意位置继续", 24, {255, 255, 0});
  hint->setPosition(w / 2, h - 1080);
  content->addChild(hint, 5);
  // A row takes no tap for its first 0.2 s.
  runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { _tapMark = true; })));
}

void DialogLayer::shadeTapped() {
  if (!_tapMark) return;
  if (_row < currenttoindex) {
    ++_row;
    rebuild();
    return;
  }
  // With the mark cleared first, another tap while the box fades cannot close it a second time.
  _tapMark = false;
  stopAllActions();
  close(Notify::kDialogClose);
}

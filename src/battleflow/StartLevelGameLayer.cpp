/*
 * Shows the level about to be fought and starts it. Each build reads one view of the level from
 * the globals and fills the laid-out labels, the stars, the two formation boards and the two rows
 * of heads from it. The formation button opens the quick formation over this pop-up, and its
 * closing notification makes the screen anew with the changed line-up. The fight button leaves
 * through fight, which closes the pop-up only when the challenge has really started.
 */
#include "src/battleflow/StartLevelGameLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

namespace {

using namespace ui;
using core::textf;

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr float kHeadScale = 0.82f;

// The keys are how build reaches an element again, for its text or its tap, so a key changed here
// must change there too. Text rows without wording in the table get it in build.
const Element kLayout[] = {
    // key            parent  look                                    at                           anchor       depth  button
    {"startback", "root", pic("startgameback.png"), {kHalf, kHalf}, kCentre, 2},
    {"starttitle", "startback", outlined(36, kWhite, kBlack, 3), {kHalf, fromEnd(35)}, kCentre, 2},
    {"close", "startback", pic("guanbi.png"), {fromEnd(30), fromEnd(20)}, kCentre, 2, "closebutton"},
    {"formation", "startback", pic("buzhenbtn1.png"), {px(510), fromEnd(100)}, kCentre, 2, "buzhenbutton"},
    {"staminaline", "startback", text(26), {px(55), fromEnd(170)}, kLeftMiddle, 2},
    {"rewardcaption", "startback", text(26, kWhite, "基础奖励"), {px(55), fromEnd(220)}, kLeftMiddle, 2},
    {"silvericon", "startback", pic("yinbi.png"), {px(200), fromEnd(220)}, kCentre, 2},
    {"silveramount", "startback", text(26), {px(240), fromEnd(220)}, kLeftMiddle, 2},
    {"expicon", "startback", pic("exp.png"), {px(370), fromEnd(220)}, kCentre, 2},
    {"expamount", "startback", text(26), {px(420), fromEnd(220)}, kLeftMiddle, 2},
    {"enemycaption", "startback", text(26, kWhite, "敌方阵容"), {px(55), fromEnd(270)}, kLeftMiddle, 2},
    {"enemypower", "startback", text(26, kYellow), {fromEnd(105), fromEnd(270)}, kRightMiddle, 2},
    {"owncaption", "startback", text(26, kWhite, "我方阵容"), {px(55), fromEnd(460)}, kLeftMiddle, 2},
    {"ownpower", "startback", text(26, kYellow), {fromEnd(105), fromEnd(460)}, kRightMiddle, 2},
    {"fight", "startback", pic("tiaozhanbtn1.png"), {kHalf, fromEnd(675)}, kCentre, 2, "tiaozhanbutton"},
};

// One row of heads, k from 0 to 5 between x 105 and the back's width - 105.
void placeHead(eng::Node* back, eng::Node* head, int k, float fromTop) {
  // Spreads six heads evenly with the outer ones 105 from the edges. On a back 710 wide the step
  // is (710 - 210) / 5 = 100, so k = 0 stands at 105 and k = 5 at 605; a larger k would run past
  // the right margin.
  const eng::Size b = back->getContentSize();
  head->setScale(kHeadScale);
  head->setPosition((b.width - 210) * k / 5 + 105, b.height - fromTop);
  back->addChild(head, 2);
}

}  // namespace

StartLevelGameLayer* StartLevelGameLayer::createStartLevelGameLayer() { return create(); }

StartLevelGameLayer* StartLevelGameLayer::create() { return eng::createAutoreleased<StartLevelGameLayer>(); }

// The chosen line-up is written back to the shared global, so whatever reads that global later
// sees the choice made here.
bool StartLevelGameLayer::prepare() {
  // The chess line-up is never shown or fought off the chess floors.
  g_currentzhenrong = GameDataHelper::chooseLineupForLevel(g_currentfubentype, g_currentzhenrong, playerId());
  observe(Notify::kRapidZhenRongClose, [this](const eng::Value*) { rapidZhenRongClose(); });
  return true;
}

// The line-up may have changed, which touches the own heads, power and board, so everything is
// made anew instead of patching single elements.
void StartLevelGameLayer::rapidZhenRongClose() { rebuild(); }

void StartLevelGameLayer::build() {
  // Everything shown comes from this one view, so title, rewards, power and heads belong to the
  // same state.
  const GameDataHelper::PreBattleView v =
      GameDataHelper::getPreBattleView(GameDataHelper::preBattleLevelFromGlobals(), playerId());
  const Laid laid = lay(root(), kLayout, visibleSize());
  eng::Node* back = laid["startback"];
  const eng::Size b = back->getContentSize();
  laid.text("starttitle", v.title);
  laid.text("staminaline", textf("体力消耗     %i点", v.staminaCost));
  laid.text("silveramount", GameDataHelper::getWanFormatedNumberString(v.silver));
  laid.text("expamount", GameDataHelper::getWanFormatedNumberString(v.exp));
  laid.text("enemypower", "战力：" + GameDataHelper::getWanFormatedNumberString(v.enemyPower));
  laid.text("ownpower", "战力：" + GameDataHelper::getWanFormatedNumberString(v.ownPower));
  if (v.showsStars) {
    for (int i = 0; i < 3; ++i) {
      eng::Sprite* star = eng::Sprite::createWithSpriteFrameName(i < v.stars ? "shenglixingxing.png"
                                                                              : "shenglixingxing2.png");
      star->setName(i < v.stars ? "startstarwon" : "startstar");
      // Both star pictures are brought to a width of 40 whatever their own size: one 80 wide gets
      // scale 0.5. The test keeps a picture without width from being divided by.
      if (star->getContentSize().width > 0) star->setScale(40 / star->getContentSize().width);
      // The three stars stand at x 70, 120 and 170; the won ones come first, so 2 stars won leave
      // the last one empty.
      star->setPosition(70 + 50.f * i, b.height - 105);
      back->addChild(star, 2);
    }
  }
  eng::Node* enemyBoard = getzhenxingShiYi(v.enemyFormation, false);
  enemyBoard->setName("enemyformation");
  enemyBoard->setPosition(210, b.height - 270);
  back->addChild(enemyBoard, 2);
  for (size_t k = 0; k < v.enemyHeads.size(); ++k) {
    eng::Node* head = GameDataHelper::getEnemyCardIconImage(v.enemyHeads[k], true);
    head->setName("enemyhead");
    placeHead(back, head, static_cast<int>(k), 350);
  }
  eng::Node* ownBoard = getzhenxingShiYi(v.ownFormation, true);
  ownBoard->setName("ownformation");
  ownBoard->setPosition(210, b.height - 460);
  back->addChild(ownBoard, 2);
  for (size_t n = 0; n < v.ownHeads.size(); ++n) {
    const GameDataHelper::HeroHead& h = v.ownHeads[n];
    eng::Node* head = GameDataHelper::getCardIconImage(h.cardId, h.grade, h.stars, true, true, false, playerId());
    head->setName("ownhead");
    // The tag carries the card id, so a head can be told from the others that share its name.
    head->setTag(h.cardId);
    placeHead(back, head, static_cast<int>(n), 540);
  }
  // Closing and starting announce different notifications, which lets the opener tell a cancelled
  // pop-up from a started fight.
  onTap(laid["close"], [this] { close(Notify::kStartLevelClosed); });
  onTap(laid["formation"], [this] { go::rapidBuZhenLayer(this); });
  onTap(laid["fight"], [this] { fight(); });
}

// Of the three outcomes only Started closes the pop-up; the other two leave it standing with a
// message.
void StartLevelGameLayer::fight() {
  switch (GameDataHelper::startLevelChallenge(g_currentfubentype, playerId())) {
    case GameDataHelper::LevelStart::ShortOfStamina:
      // Nothing is charged; the pop-up stays until the shop replaces the scene.
      alert("体力不足，正在跳转至奇遇立即获取");
      // Taps stay off for the two seconds before the jump, so neither a second fight nor a close
      // can come in between. The delayed call captures nothing of this layer.
      setTapsEnabled(false);
      after(2.f, [] { go::qiYuScene(QiYuTab::Essentials); });
      return;
    case GameDataHelper::LevelStart::NotSaved:
      // Taps stay enabled here, so the player can press the fight button again.
      alertNotSaved("体力未能扣除，请再试一次");
      return;
    case GameDataHelper::LevelStart::Started:
      if (soundOn()) SoundHelper::playKaiZhanSound();
      close(Notify::kStartLevelTiaoZhan);
      return;
  }
}

// Index i is the position counted row by row, three to a row. Only whether a value is above 0
// matters; the value itself isn't shown. The board hangs in a plain node, which the caller names
// and places.
eng::Node* StartLevelGameLayer::getzhenxingShiYi(std::vector<int> values, bool own) {
  eng::Node* container = eng::Node::create();
  eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("zhenxingqipan.png");
  container->addChild(board, 1);
  const eng::Size s = board->getContentSize();
  int n = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] <= 0) continue;
    const int row = static_cast<int>(i) / 3, column = static_cast<int>(i) % 3;
    // Columns and rows keep 10 from the board's edge. On a board 120 by 120, index 4 is row 1,
    // column 1 and stands at 60, 60; index 0 stands at x 10, with y 110 for the own side and 10
    // for the enemy.
    const float x = (s.width - 20) * column / 2 + 10;
    // The enemy's front row lies along the bottom of its board, the own
    // side's along the top: the two front rows face each other.
    const float y = own ? s.height - 10 - (s.height - 20) * row / 2 : (s.height - 20) * row / 2 + 10;
    eng::Sprite* piece = eng::Sprite::createWithSpriteFrameName("zhenxingqizi.png");
    piece->setName("formationpiece");
    piece->setColor({0, 0, 0});
    piece->setPosition(x, y);
    board->addChild(piece, 2);
    // Numbers count the filled positions only: with indexes 0 and 4 filled, the pieces read 1 and
    // 2.
    eng::Label* number = label(textf("%i", ++n), 14);
    number->setName("formationnumber");
    number->setPosition(x, y);
    board->addChild(number, 3);
  }
  return container;
}

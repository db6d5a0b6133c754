// The hub's daily beast panel: four beast icons, the chosen beast with its
// seven difficulties, the attempts left today and the top reward.
#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/campaign/CampaignRules.h"
#include "src/campaign/DailyDungeonRules.h"
#include "src/campaign/JiangHuScene.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/RedDots.h"
#include "src/ui/TextColours.h"

using namespace ui;
using namespace ui::colour;
using core::textf;

namespace {

// How one beast is drawn on the panel: its name, its pictures and the icon and frame of its
// reward.
struct BeastLook {
  const char* name;
  const char* head;
  const char* picture;
  const char* rewardIcon;
  const char* rewardFrame;
  float iconInset;  // the reward icon is the frame's width less this
};
// Indexed by beast number less one, so the order must stay that of the beast numbers and of the
// reward columns in the daily rules.
const BeastLook kBeastLooks[GameDataHelper::kDailyBeasts] = {
    {"玄武", "xuanwuhead.png", "xuanwu.png", "yinbibig.png", "chengdaojunkuang.png", 20},
    {"白虎", "baihuhead.png", "baihu.png", "expdan.png", "zidaojunkuang.png", 20},
    {"朱雀", "zhuquehead.png", "zhuque.png", "exp.png", "chengdaojunkuang.png", 50},
    {"青龙", "qinlonghead.png", "qinlong.png", "yuanbaobig.png", "chengdaojunkuang.png", 20},
};
// Indexed by difficulty less one; the panel's selected value is clamped to 1 to 7 before it is
// used here.
const char* const kDifficulties[GameDataHelper::kDailyDifficulties] = {"入门弟子", "初入门径", "略有小成", "一流好手",
                                                              "武林高手", "武林大侠", "一代宗师"};

// Scales both axes alike. A node without a width is left as it is, since the division would fail.
void scaleToWidth(eng::Node* node, float width) {
  const float w = node->getContentSize().width;
  if (w > 0) node->setScale(width / w);
}

constexpr Look kDifficultyName{Look::Text, "", 24, kWhite, kBlack, 3, 30};  // one character a line

// The four beasts in a row along the top; the chosen beast's picture in the
// middle, from its centre: the top reward to the left, the difficulty's name
// plate to the right, the seven difficulties, the attempts and the fight
// button below.
// clang-format off
const Element kBeasts[] = {
  // key           parent   look                                          at                                         anchor   depth button
  {"beast1",       "root",  pic("jinengkuang3.png"),                      {px(100), fromEnd(250)},                   kCentre, 2, "shenshouheadicon"},
  {"beast2",       "root",  pic("jinengkuang3.png"),                      {frac(1.f / 3, 100.f / 3), fromEnd(250)},  kCentre, 2, "shenshouheadicon"},
  {"beast3",       "root",  pic("jinengkuang3.png"),                      {frac(2.f / 3, -100.f / 3), fromEnd(250)}, kCentre, 2, "shenshouheadicon"},
  {"beast4",       "root",  pic("jinengkuang3.png"),                      {fromEnd(100), fromEnd(250)},              kCentre, 2, "shenshouheadicon"},
};
// Laid on each beast icon, which is the root here, so the name hangs below the icon's lower edge.
const Element kBeastName[] = {
  {"name",         "root",  outlined(24, kWhite, kBlack, 3),              {kHalf, px(-20)},                          kCentre, 2},
};
// Laid on the beast's picture, which is the root here. The two groups are empty: one marks where
// the row of difficulties starts, the other holds the reward built in code. The shadow's negative
// depth puts it behind the picture.
const Element kBeastPicture[] = {
  {"fight",        "root",  pic("tiaozhanbtn1.png"),                      {kHalf, frac(0.5f, -350)},                 kCentre, 2, "shenshoutiaozhanbutton"},
  {"heading",      "root",  outlined(30, kYellow, kBlack, 3, "难度等级"), {kHalf, frac(0.5f, -200)},                 kCentre, 2},
  {"difficulties", "root",  kGroup,                                       {frac(0.5f, -210), frac(0.5f, -260)},      kCentre, 2},
  {"shadow",       "root",  pic("renyinying.png"),                        {kHalf, frac(0.5f, -200)},                 kCentre, -1},
  {"plate",        "root",  pic("renmingback.png"),                       {frac(0.5f, 240), kHalf},                  kCentre, 2},
  {"difficulty",   "plate", kDifficultyName,                              {kHalf, kHalf},                            kCentre, 3, "shenshounandu"},
  {"attempts",     "root",  outlined(24, kWhite, kBlack, 3),              {kHalf, frac(0.5f, -410)},                 kCentre, 2, "shenshoucishu"},
  {"best",         "root",  outlined(24, kWhite, kBlack, 3, "最高奖励"),  {frac(0.5f, -240), frac(0.5f, 70)},        kCentre, 2},
  {"reward",       "root",  kGroup,                                       {frac(0.5f, -240), kHalf},                 kCentre, 2},
};
const Element kRewardCount[] = {
  {"count",        "root",  outlined(20, kGreen, kBlack, 3),              {kHalf, px(20)},                           kCentre, 3, "shenshoujiangli"},
};
const Element kLock[] = {
  {"lock",         "root",  pic("xiaosuo.png"),                           {kHalf, kHalf},                            kCentre, 3},
  {"reason",       "root",  outlined(22, kWhite, kBlack, 3),              {kHalf, kHalf},                            kCentre, 4, "shenshoulock"},
};
// clang-format on
// The difficulties stand this far apart; the shadow is this wide.
constexpr float kDifficultyStep = 70;
constexpr float kShadowWidth = 400;

// A lock over the middle of `picture` with its reason.
void addLock(eng::Node* picture, const eng::Size& v, const std::string& reason) {
  lay(picture, kLock, v).text("reason", reason);
}

}  // namespace

// Builds the whole panel anew on every call. Taps change g_currentrichangflag or _selected and
// then call this again, so the panel keeps no other state to bring up to date; anything added to
// _dailyPanel elsewhere is lost here.
void JiangHuScene::updateRiChangFuBen() {
  _dailyPanel->removeAllChildren();
  const eng::Size v = visibleSize();
  // The global may hold any number; from here on beast is 1 to 4 and can index the tables and
  // arrays.
  const int beast = GameDataHelper::dailyBeastShown(g_currentrichangflag);
  const Laid icons = lay(_dailyPanel, kBeasts, v);
  for (int i = 0; i < GameDataHelper::kDailyBeasts; ++i) {
    eng::Node* icon = icons[textf("beast%i", i + 1)];
    icon->setTag(i + 1);
    // The number is copied into the handler, because the loop variable is gone by the time of the
    // tap.
    onTap(icon, [this, b = i + 1] {
      // Set before the rebuild, which reads the chosen beast from this global.
      g_currentrichangflag = b;
      updateRiChangFuBen();
    });
    if (_animateBeasts) {
      icon->setScale(0);
      // Icons pop in one after another: they wait 0, 0.2, 0.4 and 0.6 seconds, so the last is at
      // full size after 0.8.
      icon->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f * static_cast<float>(i)),
                                            eng::ScaleTo::create(0.2f, 1)));
    }
    const eng::Size s = icon->getContentSize();
    eng::Sprite* head = eng::Sprite::createWithSpriteFrameName(kBeastLooks[i].head);
    head->setPosition(s.width / 2, s.height / 2);
    // Leaves 5 points of the slot's frame visible on either side.
    scaleToWidth(head, s.width - 10);
    icon->addChild(head, 2);
    lay(icon, kBeastName, v).text("name", kBeastLooks[i].name);
    redDot(icon, GameDataHelper::shenshouShoudHasHongDian(i + 1, playerId()));
    if (i + 1 == beast) {
      eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
      frame->setName("shenshouselected");
      frame->setPosition(head->getPosition());
      // The selection frame reaches 15 points past the icon on either side.
      scaleToWidth(frame, s.width + 30);
      icon->addChild(frame, 3);
    }
  }

  // Selection and cleared count are kept per beast, so switching beasts and back returns to the
  // difficulty chosen before. The cleared count is the stored one and is not counted again here.
  const GameDataHelper::DailyPanel p = GameDataHelper::getDailyPanel(beast, _selected[beast - 1], _cleared[beast - 1], playerId());
  const BeastLook& look = kBeastLooks[beast - 1];
  eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(look.picture);
  picture->setName("fubenimage");
  picture->setTag(beast);
  picture->setPosition(v.width / 2, v.height / 2);
  _dailyPanel->addChild(picture, 2);
  const Laid n = lay(picture, kBeastPicture, v);

  eng::Node* fightButton = n["fight"];
  fightButton->setTag(beast);
  // Exactly one branch binds the fight button. The lock flags are tested before the refusal, since
  // spent attempts overwrite a lock there; a locked beast therefore shows its lock even with no
  // attempts left. Each refusing state also renames the button, while a playable one keeps the
  // name from the layout table.
  if (p.levelLocked) {
    addLock(picture, v, textf("%i级解锁", GameDataHelper::dailyBeastUnlockLevel(beast)));
    fightButton->setName("shenshoutiaozhanbuttonlevellocked");
    onTap(fightButton, [] { alert("不满足等级条件，不能挑战"); });
  } else if (p.difficultyLocked) {
    addLock(picture, v, "通关前一难度解锁");
    fightButton->setName("shenshoutiaozhanbuttonnandulocked");
    onTap(fightButton, [] { alert("通关前一难度才可以挑战"); });
  } else if (p.refusal == GameDataHelper::DailyPanel::Refusal::NoAttempts) {
    fightButton->setName("shenshoutiaozhanbuttoncishubuzu");
    onTap(fightButton, [this] {
      alert("今日剩余挑战次数不足，请升级VIP等级");
      // The delay leaves the message on view before the VIP screen opens.
      after(0.5f, [this] { go::vipTeQuanLayer(this); });
    });
  } else {
    onTap(fightButton, [this, beast] { fight(beast); });
  }
  // The group's place is the centre of the first button. Seven buttons 70 apart run from -210 to
  // +210, so the row is centred on the picture.
  const eng::Vec2 first = n["difficulties"]->getPosition();
  for (int j = 1; j <= GameDataHelper::kDailyDifficulties; ++j) {
    eng::Sprite* d = eng::Sprite::createWithSpriteFrameName("zhenrongrbutton1.png");
    d->setName("nandubutton");
    // A tag of its own kind, not the daily level: beast 3 at difficulty 2 has tag 22 but level 16.
    d->setTag((beast - 1) * 10 + j);
    d->setPosition(first.x + kDifficultyStep * static_cast<float>(j - 1), first.y);
    picture->addChild(d, 2);
    // Locked difficulties can be selected too; the rebuilt panel then shows the lock, and only the
    // fight button refuses.
    onTap(d, [this, beast, j] { selectDifficulty(beast, j); });
    eng::Label* number = outlinedLabel(textf("%i", j), 30, j == p.selected ? kGreen : kWhite);
    number->setPosition(d->getContentSize().width / 2, d->getContentSize().height / 2);
    d->addChild(number);
  }
  eng::Node* shadow = n["shadow"];
  // Stretched in width only, so the shadow keeps its height.
  if (shadow->getContentSize().width > 0) shadow->setScaleX(kShadowWidth / shadow->getContentSize().width);
  n.text("difficulty", kDifficulties[p.selected - 1]);
  n.label("difficulty")->setTextColor(GameDataHelper::getColorByColorTag(p.selected));
  // Without a limit the allowance is -1 and would give senseless numbers, so the line stays empty.
  // With 2 of 5 attempts used it reads 3/5.
  n.text("attempts", p.unlimited ? "" : textf("今日剩余次数:%i/%i", p.allowance - p.used, p.allowance));

  eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(look.rewardFrame);
  // The frame sits in the reward group, and the icon and count sit in the frame, so both are
  // placed by the frame's size, which differs from the picture's.
  n["reward"]->addChild(frame, 2);
  const eng::Size fs = frame->getContentSize();
  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(look.rewardIcon);
  icon->setPosition(fs.width / 2, fs.height / 2);
  scaleToWidth(icon, fs.width - look.iconInset);
  frame->addChild(icon, 2);
  lay(frame, kRewardCount, v).text("count", "x" + GameDataHelper::getWanFormatedNumberString(p.reward));
}

// The difficulty is clamped but the beast is not: it must be 1 to 4, as the panel's handlers pass
// it.
void JiangHuScene::selectDifficulty(int beast, int difficulty) {
  // Stored before the rebuild, which takes the selection from this array.
  _selected[beast - 1] = std::clamp(difficulty, 1, GameDataHelper::kDailyDifficulties);
  updateRiChangFuBen();
}

void JiangHuScene::fight(int beast) {
  if (soundOn()) SoundHelper::playKaiZhanSound();
  // Keeps the array index below in range, and the global written next then names the beast really
  // fought.
  beast = GameDataHelper::dailyBeastShown(beast);
  g_currentrichangflag = beast;
  // Counted before the battle layer opens, so leaving or losing the fight does not undo it.
  GameDataHelper::startDailyFight(playerId());
  // The level combines beast and chosen difficulty: beast 2 at difficulty 3 is fought as level 10.
  go::battleLayer(this, go::Fight{LevelType::Daily, 0, GameDataHelper::dailyLevel(beast, _selected[beast - 1])});
}

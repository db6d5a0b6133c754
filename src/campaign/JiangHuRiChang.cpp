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

using namespace ui;
using core::textf;

namespace {

struct BeastLook {
  const char* name;
  const char* head;
  const char* picture;
  const char* rewardIcon;
  float iconInset;  // the reward icon is the frame's width less this
};
const BeastLook kBeasts[GameDataHelper::kDailyBeasts] = {
    {"玄武", "xuanwuhead.png", "xuanwu.png", "yinbibig.png", 20},
    {"白虎", "baihuhead.png", "baihu.png", "expdan.png", 20},
    {"朱雀", "zhuquehead.png", "zhuque.png", "exp.png", 50},
    {"青龙", "qinlonghead.png", "qinlong.png", "yuanbaobig.png", 20},
};
const char* const kDifficulties[GameDataHelper::kDailyDifficulties] = {"入门弟子", "初入门径", "略有小成", "一流好手",
                                                              "武林高手", "武林大侠", "一代宗师"};

void scaleToWidth(eng::Node* node, float width) {
  const float w = node->getContentSize().width;
  if (w > 0) node->setScale(width / w);
}

// A lock over `at` of `parent` with its reason.
void addLock(eng::Node* parent, const eng::Vec2& at, const std::string& reason) {
  eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("xiaosuo.png");
  lock->setPosition(at);
  parent->addChild(lock, 3);
  eng::Label* text = outlinedLabel(reason, 22, {255, 255, 255});
  text->setName("shenshoulock");
  text->setPosition(at);
  parent->addChild(text, 4);
}

}  // namespace

void JiangHuScene::updateRiChangFuBen() {
  _dailyPanel->removeAllChildren();
  const eng::Size v = visibleSize();
  const int beast = GameDataHelper::dailyBeastShown(g_currentrichangflag);
  for (int i = 0; i < GameDataHelper::kDailyBeasts; ++i) {
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("jinengkuang3.png");
    icon->setName("shenshouheadicon");
    icon->setTag(i + 1);
    icon->setPosition((v.width - 200) * i / 3 + 100, v.height - 250);
    _dailyPanel->addChild(icon, 2);
    onTap(icon, [this, b = i + 1] {
      g_currentrichangflag = b;
      updateRiChangFuBen();
    });
    if (_animateBeasts) {
      icon->setScale(0);
      icon->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f * static_cast<float>(i)),
                                            eng::ScaleTo::create(0.2f, 1)));
    }
    const eng::Size s = icon->getContentSize();
    eng::Sprite* head = eng::Sprite::createWithSpriteFrameName(kBeasts[i].head);
    head->setPosition(s.width / 2, s.height / 2);
    scaleToWidth(head, s.width - 10);
    icon->addChild(head, 2);
    eng::Label* name = outlinedLabel(kBeasts[i].name, 24, {255, 255, 255});
    name->setPosition(s.width / 2, -20);
    icon->addChild(name, 2);
    redDot(icon, GameDataHelper::shenshouShoudHasHongDian(i + 1, playerId()));
    if (i + 1 == beast) {
      eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
      frame->setName("shenshouselected");
      frame->setPosition(head->getPosition());
      scaleToWidth(frame, s.width + 30);
      icon->addChild(frame, 3);
    }
  }

  const GameDataHelper::DailyPanel p = GameDataHelper::getDailyPanel(beast, _selected[beast - 1], _cleared[beast - 1], playerId());
  const BeastLook& look = kBeasts[beast - 1];
  eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(look.picture);
  picture->setName("fubenimage");
  picture->setTag(beast);
  picture->setPosition(v.width / 2, v.height / 2);
  _dailyPanel->addChild(picture, 2);
  const eng::Size s = picture->getContentSize();
  const eng::Vec2 c(s.width / 2, s.height / 2);

  eng::Sprite* fightButton = eng::Sprite::createWithSpriteFrameName("tiaozhanbtn1.png");
  fightButton->setName("shenshoutiaozhanbutton");
  fightButton->setTag(beast);
  fightButton->setPosition(c.x, c.y - 350);
  picture->addChild(fightButton, 2);
  if (p.levelLocked) {
    addLock(picture, c, textf("%i级解锁", GameDataHelper::dailyBeastUnlockLevel(beast)));
    fightButton->setName("shenshoutiaozhanbuttonlevellocked");
    onTap(fightButton, [] { alert("不满足等级条件，不能挑战"); });
  } else if (p.difficultyLocked) {
    addLock(picture, c, "通关前一难度解锁");
    fightButton->setName("shenshoutiaozhanbuttonnandulocked");
    onTap(fightButton, [] { alert("通关前一难度才可以挑战"); });
  } else if (p.refusal == GameDataHelper::DailyPanel::Refusal::NoAttempts) {
    fightButton->setName("shenshoutiaozhanbuttoncishubuzu");
    onTap(fightButton, [this] {
      alert("今日剩余挑战次数不足，请升级VIP等级");
      after(0.5f, [this] { go::vipTeQuanLayer(this); });
    });
  } else {
    onTap(fightButton, [this, beast] { fight(beast); });
  }
  eng::Label* heading = outlinedLabel("难度等级", 30, {255, 255, 0});
  heading->setPosition(c.x, c.y - 200);
  picture->addChild(heading, 2);
  for (int j = 1; j <= GameDataHelper::kDailyDifficulties; ++j) {
    eng::Sprite* d = eng::Sprite::createWithSpriteFrameName("zhenrongrbutton1.png");
    d->setName("nandubutton");
    d->setTag((beast - 1) * 10 + j);
    d->setPosition(c.x - 210 + 70.f * (j - 1), c.y - 260);
    picture->addChild(d, 2);
    onTap(d, [this, beast, j] { selectDifficulty(beast, j); });
    eng::Label* n = outlinedLabel(textf("%i", j), 30, j == p.selected ? eng::Color3B{0, 255, 0} : eng::Color3B{255, 255, 255});
    n->setPosition(d->getContentSize().width / 2, d->getContentSize().height / 2);
    d->addChild(n);
  }
  eng::Sprite* shadow = eng::Sprite::createWithSpriteFrameName("renyinying.png");
  shadow->setPosition(c.x, c.y - 200);
  if (shadow->getContentSize().width > 0) shadow->setScaleX(400 / shadow->getContentSize().width);
  picture->addChild(shadow, -1);
  eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("renmingback.png");
  plate->setPosition(c.x + 240, c.y);
  picture->addChild(plate, 2);
  const eng::Color4B colour = GameDataHelper::getColorByColorTag(p.selected);
  eng::Label* difficulty = label(kDifficulties[p.selected - 1], 24, {colour.r, colour.g, colour.b});
  difficulty->enableOutline({0, 0, 0, 255}, 3);
  difficulty->setName("shenshounandu");
  difficulty->setMaxLineWidth(30);
  difficulty->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
  plate->addChild(difficulty, 3);

  eng::Label* attempts =
      outlinedLabel(p.unlimited ? "" : textf("今日剩余次数:%i/%i", p.allowance - p.used, p.allowance), 24, {255, 255, 255});
  attempts->setName("shenshoucishu");
  attempts->setPosition(c.x, c.y - 410);
  picture->addChild(attempts, 2);

  eng::Label* best = outlinedLabel("最高奖励", 24, {255, 255, 255});
  best->setPosition(c.x - 240, c.y + 70);
  picture->addChild(best, 2);
  eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(beast == 2 ? "zidaojunkuang.png" : "chengdaojunkuang.png");
  frame->setPosition(c.x - 240, c.y);
  picture->addChild(frame, 2);
  const eng::Size fs = frame->getContentSize();
  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(look.rewardIcon);
  icon->setPosition(fs.width / 2, fs.height / 2);
  scaleToWidth(icon, fs.width - look.iconInset);
  frame->addChild(icon, 2);
  eng::Label* count = outlinedLabel("x" + GameDataHelper::getWanFormatedNumberString(p.reward), 20, {0, 255, 0});
  count->setName("shenshoujiangli");
  count->setPosition(fs.width / 2, 20);
  frame->addChild(count, 3);
}

void JiangHuScene::selectDifficulty(int beast, int difficulty) {
  _selected[beast - 1] = std::clamp(difficulty, 1, GameDataHelper::kDailyDifficulties);
  updateRiChangFuBen();
}

void JiangHuScene::fight(int beast) {
  if (soundOn()) SoundHelper::playKaiZhanSound();
  beast = GameDataHelper::dailyBeastShown(beast);
  g_currentrichangflag = beast;
  GameDataHelper::startDailyFight(playerId());
  go::battleLayer(this, go::Fight{LevelType::Daily, 0, GameDataHelper::dailyLevel(beast, _selected[beast - 1])});
}

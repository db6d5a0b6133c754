/*
 * Builds the panel that points the player to three ways of growing stronger. open() lays the fixed
 * elements from a table, then adds what depends on the player: the red dots, the portrait of the
 * player's sect and the tap actions. Elements are found by their table keys, so a key renamed in
 * the table has to change in open() too. The panel is rebuilt at each opening, so the dots follow
 * the current data.
 */
#include "src/home/HomePowerUpPanel.h"

#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/home/HomeLook.h"
#include "src/home/HomeRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/Screen.h"

using namespace ui;
using namespace homelook;
using core::textf;

namespace {

// The three shortcuts stand in a row, 120 in from either side; the
// protagonist's portrait stands in place of the second one's picture, which
// stays tappable underneath.
// clang-format off
const Element kPowerUp[] = {
  // key           parent  look                                              at                            anchor   depth button
  {"title",        "root", outlined(36, kWhite, kBlack, 3, "战力提升"),      {kHalf, fromEnd(35)},         kCentre, 2},
  {"text",         "root", text(30, kPanelText, "少侠，以下方式可提升战力"), {kHalf, fromEnd(140)},        kCentre, 2},
  {"shortcut1",    "root", pic("shouyeicondi.png"),                          {px(120), fromEnd(240)},      kCentre, 2, "bianqiangiconbutton"},
  {"picture1",     "root", pic("qiyutubiao.png"),                            {px(120), fromEnd(240)},      kCentre, 3},
  {"shortcut2",    "root", pic("shouyeicondi.png"),                          {kHalf, fromEnd(240)},        kCentre, 2, "bianqiangiconbutton"},
  {"picture2",     "root", pic("qiyutubiao.png"),                            {kHalf, fromEnd(240)},        kCentre, 3},
  {"portraitbase", "root", pic("shouyetouxiangdi.png"),                      {kHalf, fromEnd(240)},        kCentre, 3},
  {"rim",          "root", pic("shouyetouxiangkuang.png"),                   {kHalf, fromEnd(240)},        kCentre, 5},
  {"shortcut3",    "root", pic("shouyeicondi.png"),                          {fromEnd(120), fromEnd(240)}, kCentre, 2, "bianqiangiconbutton"},
  {"picture3",     "root", pic("zhenrongtubiao.png"),                        {fromEnd(120), fromEnd(240)}, kCentre, 3},
  {"ok",           "root", kGroup,                                           {kHalf, fromEnd(390)},        kCentre, 2},
};
// clang-format on

// The first hero of the line-up in use, else the hero list.
void openLineupHero(int player) {
  // A card of 0 means the line-up has no hero to show.
  if (const int card = GameDataHelper::getFirstLineupCard(g_currentzhenrong, player)) {
    go::xiaKeDetailScene(card);
  } else {
    go::allXiaKeScene(HeroListMode::Browse, 0);
  }
}

}  // namespace

HomePowerUpPanel::HomePowerUpPanel(ui::Screen& hub, HomeCarousel& carousel)
    : HomePanel(hub, carousel, "bianqiangpanel") {}

void HomePowerUpPanel::open() {
  eng::Node* back = openBack("tongyongpopupback.png");
  const Laid n = lay(back, kPowerUp, hub().visibleSize());
  const int player = hub().playerId();
  const GameDataHelper::PowerUpDots dots = GameDataHelper::getPowerUpDots(player);

  // In the order of the shortcuts' numbers. The player's id is captured by value, since the action
  // runs after open() has returned.
  const std::function<void()> actions[] = {
      [] { go::qiYuScene(QiYuTab::HeroDraw); },
      [] { go::zhuJueScene(); },
      [player] { openLineupHero(player); },
  };
  // The tag picks both the table key and the action: tag 3 takes "shortcut3" and actions[2].
  for (int tag = 1; tag <= 3; ++tag) {
    eng::Node* shortcut = n[textf("shortcut%i", tag)];
    shortcut->setTag(tag);
    button(shortcut, actions[tag - 1]);
  }
  redDot(n["shortcut1"], dots.freeDraw);
  redDot(n["shortcut3"], dots.lineup);

  // Hidden by opacity, while the picture is hidden by scale: the shortcut has to keep its size, as
  // it is what takes the tap.
  n["shortcut2"]->setOpacity(0);
  n["picture2"]->setScale(0);
  const int sect = GameDataHelper::getPlayerSect(player);
  eng::Sprite* portrait = eng::Sprite::createWithSpriteFrameName(textf("menpairolehead%i.png", sect));
  portrait->setPosition(n["portraitbase"]->getPosition());
  // Leaves the portrait 10 narrower than its base, so a base of 110 and a portrait of 220 give 100
  // / 220, about 0.45. A picture without width is left unscaled rather than divided by.
  if (portrait->getContentSize().width > 0)
    portrait->setScale((n["portraitbase"]->getContentSize().width - 10) / portrait->getContentSize().width);
  // Depth 4 puts it between the base at 3 and the rim at 5.
  back->addChild(portrait, 4);
  redDot(n["rim"], dots.protagonist);

  eng::Sprite* ok = goldButton("bianqiangokbutton", "确定");
  // The "ok" group only marks the place; the button itself is its child.
  n["ok"]->addChild(ok, 2);
  button(ok, [this] { close(); });
}

/*
 * Puts the hub together and passes its taps on. prepare() does the bookkeeping and adds the bars,
 * in an order its steps depend on; build() then creates the turntable, the panels and the buttons.
 * The line-up in use is shared through g_currentzhenrong: build() loads it from the database, the
 * line-up buttons change it, and updateXiaKes() draws the captions and the turntable from it. Most
 * callbacks only open another screen, a layer over the hub or a panel, while two notices bring
 * back a watched ad and the closing of the quick formation.
 */
#include "src/home/HomeScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/home/HomeCarousel.h"
#include "src/home/HomeLook.h"
#include "src/home/HomePowerUpPanel.h"
#include "src/home/HomeQuWenPanel.h"
#include "src/home/HomeRules.h"
#include "src/home/HomeSettingsPanel.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/TopInfoMoreLayer.h"

namespace {

// The line-up buttons slide out of the formation button to these x.
constexpr float kLineupButtonX[] = {160, 230, 300, 370};
// On the three round buttons the red dot sits a little lower, on the rim.
constexpr float kRoundButtonDotDrop = 10;
const eng::Color4B kChosenLineup{0, 255, 0, 255};
const eng::Color4B kOtherLineup{255, 255, 255, 255};

using namespace ui;
using namespace homelook;

// The hub's buttons, in the order the menu holds them.
// clang-format off
const Element kButtons[] = {
  // key        parent     look                                   at                                anchor       depth button
  {"menu",      "root",    kGroup,                                {px(0), px(0)},                   kBottomLeft, Depth::kContent},
  {"settings",  "menu",    pic("shezhi1.png"),                    {px(120), fromEnd(970)},          kCentre,     0, "shezhibutton"},
  {"bag",       "menu",    pic("beibao1.png"),                    {frac(0.5f), fromEnd(970)},       kCentre,     0, "beibaobutton"},
  {"powerup",   "menu",    pic("bianqiang1.png"),                 {frac(0.75f, -60), fromEnd(970)}, kCentre,     0, "bianqiangbutton"},
  {"lineup1",   "menu",    pic("zhenrongrbutton1.png"),           {px(70), fromEnd(470)},           kCentre,     0, "zhenrongbutton1"},
  {"lineup2",   "menu",    pic("zhenrongrbutton1.png"),           {px(70), fromEnd(470)},           kCentre,     0, "zhenrongbutton2"},
  {"lineup3",   "menu",    pic("zhenrongrbutton1.png"),           {px(70), fromEnd(470)},           kCentre,     0, "zhenrongbutton3"},
  {"lineup4",   "menu",    pic("zhenrongrbutton1.png"),           {px(70), fromEnd(470)},           kCentre,     0, "zhenrongbutton4"},
  {"caption1",  "lineup1", outlined(30, kWhite, kBlack, 3, "1"),  {kHalf, kHalf},                   kCentre,     2, "zhenronglabel1"},
  {"caption2",  "lineup2", outlined(30, kWhite, kBlack, 3, "2"),  {kHalf, kHalf},                   kCentre,     2, "zhenronglabel2"},
  {"caption3",  "lineup3", outlined(30, kWhite, kBlack, 3, "3"),  {kHalf, kHalf},                   kCentre,     2, "zhenronglabel3"},
  {"caption4",  "lineup4", outlined(30, kWhite, kBlack, 3, "棋"), {kHalf, kHalf},                   kCentre,     2, "zhenronglabel4"},
  {"formation", "menu",    pic("buzhenbtn1.png"),                 {px(70), fromEnd(470)},           kCentre,     0, "buzhenbutton"},
  {"events",    "menu",    pic("richanghuodong1.png"),            {px(60), fromEnd(220)},           kCentre,     0, "richanghuodongbutton"},
  {"gift",      "menu",    pic("shouchonglibao1.png"),            {frac(0.4f, 12), fromEnd(220)},   kCentre,     0, "shouchonglibaobutton"},
  {"meridians", "menu",    pic("tianshubutton1.png"),             {fromEnd(120), fromEnd(970)},     kCentre,     0, "tianshubutton"},
};
// clang-format on

}  // namespace

eng::Scene* HomeScene::createScene() { return eng::sceneWith<HomeScene>(); }

HomeScene* HomeScene::create() { return eng::createAutoreleased<HomeScene>(); }

// Defined here and not in the header, because the unique_ptr members need the full turntable and
// panel classes to delete them, and the header only declares their names.
HomeScene::~HomeScene() = default;

bool HomeScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), homelook::kHomeTrack);
  addChild(GameTimeLayer::createGameTimeLayer(), Depth::kGameTime);
  // The picture is added only in the crash status. Anchor and position are both (0, 0), so it
  // spreads from the lower left corner.
  if (GameTimeData::getInstance()->getGameStatus() == GameTimeData::kStatusCrash) {
    auto* crash = eng::Sprite::create("crash.png");
    crash->setAnchorPoint(eng::Vec2(0, 0));
    crash->setPosition(0, 0);
    addChild(crash, Depth::kBackground);
  }
  // Before the bottom menu, whose guide overlay then shows in this build.
  GameDataHelper::startHomeGuide();
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Home), Depth::kBottomMenu);
  if (GameDataHelper::startNewDayIfDue(playerId(), GameTimeData::getInstance()->getGameTimeString())) {
    // The bottom menu's dots were drawn before the turnover.
    eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
  }
  // After the turnover, so it shows the day's stamina; before the line-up in
  // use is loaded, so its power is that of the line-up the hub was entered with.
  addChild(TopInfoMoreLayer::createTopInfoMoreLayer(), Depth::kBars);
  return true;
}

void HomeScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("shouyedi.png");
  back->setName("shouyedi");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  // Must come before updateXiaKes() below, which reads the global. The value is within 1 to 4
  // whatever the cell holds, so one caption always matches it.
  g_currentzhenrong = GameDataHelper::getStoredZhenRong(playerId());
  // The turntable comes first because each panel takes a reference to it. It is also declared
  // before them in the class, so it is destroyed after them.
  _carousel = std::make_unique<HomeCarousel>(*this);
  _carousel->addTo(root());
  // The panel knows the hub only as a ui::Screen; this callback lets it turn the hub's sound flag.
  _settings = std::make_unique<HomeSettingsPanel>(*this, *_carousel, [this](bool on) { setSoundFlag(on); });
  _powerUp = std::make_unique<HomePowerUpPanel>(*this, *_carousel);
  _quWen = std::make_unique<HomeQuWenPanel>(*this, *_carousel);
  // The buttons go before updateXiaKes(): it colours the captions that addButtons() stores, and
  // until then the array holds only null pointers.
  addButtons();
  updateXiaKes();
  observe(Notify::kRewardAdViewed, [this](const eng::Value*) { quWenGuanKanOK(); });
  observe(Notify::kRapidZhenRongClose, [this](const eng::Value*) { rapidZhenRongClose(); });
}

void HomeScene::addButtons() {
  const Laid b = lay(root(), kButtons, visibleSize());
  onTap(b["settings"], [this] { menuSettingCallBack(); });
  onTap(b["bag"], [this] { menuBeiBaoCallBack(); });
  onTap(b["powerup"], [this] { menuBianQiangCallBack(); });
  onTap(b["meridians"], [this] { menuTianShuCallBack(); });
  onTap(b["formation"], [this] { menuBuZhenCallBack(); });
  onTap(b["events"], [this] { menuRiChangHuoDongCallBack(); });
  onTap(b["gift"], [this] { menuShouChongCallBack(); });

  // The two top buttons pop in one after the other.
  const float popIn[] = {0.2f, 0.6f};
  const char* top[] = {"events", "gift"};
  for (int i = 0; i < 2; ++i) {
    // Scale 0 hides the button until its turn: "events" grows from 0.2 to 0.4 seconds after the
    // build, "gift" from 0.6 to 0.8.
    b[top[i]]->setScale(0);
    b[top[i]]->runAction(eng::Sequence::create(eng::DelayTime::create(popIn[i]), eng::ScaleTo::create(0.2f, 1)));
  }
  // The line-up buttons slide out of the formation button.
  const float lineupY = b["formation"]->getPositionY();
  // All four start at the formation button's place, x 70, and reach 160, 230, 300 and 370 in 0.2
  // seconds. They take their height from that button, so the row stays level if it is moved in the
  // table.
  for (int n = 1; n <= 4; ++n) {
    eng::Node* button = b[core::textf("lineup%i", n)];
    button->runAction(eng::MoveTo::create(0.2f, {kLineupButtonX[n - 1], lineupY}));
    // Kept so that updateXiaKes() can recolour the captions later; line-up n sits at index n - 1.
    _zhenRongLabels[static_cast<size_t>(n - 1)] = b.label(core::textf("caption%i", n));
    // `n` is captured by value, so each button keeps its own number after the loop has moved on.
    onTap(button, [this, n] { menuZhenRongCallBack(n); });
  }

  // Asked once per build. The dots do not follow later changes until the hub is built again.
  const GameDataHelper::HomeDots dots = GameDataHelper::getHomeDots(playerId());
  redDot(b["events"], dots.events);
  redDot(b["gift"], dots.newbieGift);
  // redDot() may return no sprite, so only a dot that exists is lowered. The dots of the two top
  // buttons stay where redDot() puts them.
  for (const auto& [key, on] : {std::pair{"bag", dots.bag}, {"powerup", dots.powerUp}, {"meridians", dots.meridians}})
    if (eng::Sprite* dot = redDot(b[key], on)) dot->setPositionY(dot->getPositionY() - kRoundButtonDotDrop);
}

// Gives null for a number outside 1 to 4, and also before addButtons() has run, so callers test
// the result.
eng::Label* HomeScene::zhenRongLabel(int zhenrong) const {
  return zhenrong >= 1 && zhenrong <= 4 ? _zhenRongLabels[static_cast<size_t>(zhenrong - 1)] : nullptr;
}

// ---------------------------------------------------------------- buttons

void HomeScene::menuRiChangHuoDongCallBack() { go::huoDongScene(8); }
// The same screen as the events button opens, entered with 7 instead of 8.
void HomeScene::menuShouChongCallBack() { go::huoDongScene(7); }
void HomeScene::menuSettingCallBack() { updateSheZhi(); }
void HomeScene::menuBeiBaoCallBack() { go::beiBaoScene(); }
void HomeScene::menuBianQiangCallBack() { showBianQiang(); }
void HomeScene::menuTianShuCallBack() { go::tianShuScene(); }
// The quick formation gets the hub itself and lies over it, so the hub is still there to redraw
// the turntable when kRapidZhenRongClose arrives.
void HomeScene::menuBuZhenCallBack() { go::rapidBuZhenLayer(this); }
// No button is bound to these, so they sound their click themselves.
void HomeScene::menuYaoQianShuCallBack() {
  playButtonSound();
  go::yaoQianShuScene();
}
void HomeScene::menuJiangHuQuWenCallBack() {
  playButtonSound();
  updateJiangHuQuWen();
}
void HomeScene::menuXinShouHelpCallBack() {
  playButtonSound();
  go::xinShouHelpLayer(this);
}
void HomeScene::menuPaiHangCallBack() {
  playButtonSound();
  go::leadboardScene(1);
}

void HomeScene::menuZhenRongCallBack(int zhenrong) {
  // The global first: after a failed write the next hub build reloads it.
  g_currentzhenrong = zhenrong;
  GameDataHelper::chooseZhenRong(zhenrong, playerId());
  // Draws from the global, so the tapped line-up shows at once, whether or not the write went
  // through.
  updateXiaKes();
}

void HomeScene::menuMianFeiYuanBaoCallBack() {
  playButtonSound();
  // After the tenth take nothing more happens than the click already played.
  if (!GameDataHelper::takeFreeYuanbao(playerId())) return;
  // The yuanbao was granted inside takeFreeYuanbao(). The bonus layer gets its number from the
  // same constant, so what is shown and what was granted agree.
  const std::string count = std::to_string(GameDataHelper::kFreeYuanbaoCount);
  go::getBonusLayer(this, {{{"itemid", "1"}, {"level", "0"}, {"count", count}}});
}

// The line-up number is unchanged but its heroes may stand elsewhere, so the turntable is read
// afresh. With line-up 4 in use this also repeats the alert.
void HomeScene::rapidZhenRongClose() { updateXiaKes(); }

void HomeScene::dropTablesAndReload() {
  // After a failed drop the hub simply stays open, as tables and settings are still those it was
  // built from.
  if (!GameDataHelper::dropTablesAndResetSettings()) return;
  after(2.0f, [] { go::loadingScene(); });
}

// ---------------------------------------------------------------- the turntable and the panels

void HomeScene::updateXiaKes() {
  // Comes up on each full redraw while line-up 4 is in use, so on entering the hub as well as on
  // tapping its button.
  if (g_currentzhenrong == 4) alert("当前显示为珍珑棋局阵容");
  for (int n = 1; n <= 4; ++n) {
    // Every caption is set, not just the new one, so the line-up chosen before turns white again.
    if (eng::Label* l = zhenRongLabel(n)) l->setTextColor(n == g_currentzhenrong ? kChosenLineup : kOtherLineup);
  }
  _carousel->show(g_currentzhenrong);
}

// Only turns the slots. The captions and the line-up 4 alert belong to the overload without an
// argument, so dragging does not trigger them.
void HomeScene::updateXiaKes(float angleOffset) { _carousel->turn(angleOffset); }
eng::Vec2 HomeScene::getXiaKePosByRotateAngle(float a, float b, float angle) {
  return HomeCarousel::positionOnEllipse(a, b, angle);
}
// Like the panel calls below, this needs build() to have run, since the objects behind these
// pointers are created there.
float HomeScene::rotateOffset() const { return _carousel->rotateOffset(); }

void HomeScene::updateSheZhi() { _settings->open(); }
void HomeScene::showBianQiang() { _powerUp->open(); }
void HomeScene::updateJiangHuQuWen() { _quWen->open(); }
void HomeScene::quWenGuanKanOK() { _quWen->viewed(); }

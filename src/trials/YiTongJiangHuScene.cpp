/*
 * Shows the sect map one page at a time and leads from a tap to loot, revolt or battle. prepare()
 * chooses the page, build() sets up the swipe area, and updateLevelContent() redraws everything
 * that depends on the page or on stored states. turn() changes the page behind a cloud animation.
 * The rules live in GameDataHelper: a tap is judged there, and when a collection makes the sect
 * revolt, two timed steps show the banner and then open the battle.
 */
#include "src/trials/YiTongJiangHuScene.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/trials/SectConquestRules.h"
#include "src/trials/TrialLook.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using namespace triallook;
using core::textf;

namespace {

// Where the ten icons of each page stand: x, and the distance below the top.
// clang-format off
const float kSlots[GameDataHelper::kSectPages][GameDataHelper::kSectsPerPage][2] = {
    {{110, 140}, {320, 135}, {480, 260}, {365, 400}, {110, 410}, {220, 540}, {510, 620}, {390, 770}, {100, 910}, {340, 950}},
    {{140, 860}, {350, 850}, {270, 680}, {340, 540}, {510, 490}, {470, 345}, {130, 450}, {150, 240}, {310, 150}, {540, 190}},
    {{175, 130}, {270, 260}, {230, 420}, {120, 560}, {100, 730}, {230, 800}, {512, 730}, {490, 570}, {490, 430}, {460, 220}},
    {{110, 140}, {310, 130}, {520, 130}, {220, 320}, {100, 490}, {140, 740}, {340, 720}, {300, 550}, {460, 420}, {550, 550}},
    {{100, 470}, {140, 200}, {320, 170}, {290, 400}, {370, 530}, {360, 660}, {100, 780}, {120, 950}, {350, 870}, {510, 790}},
};
// Indexed by SectStatus, so the order must stay None, Occupied, Revolting.
const char* const kFlags[] = {"jianghuweizhanling.png", "jianghuyizhanling.png", "jianghufankang.png"};
// clang-format on

// A release more than this far along x turns the page; exactly this far taps.
constexpr float kSwipe = 40.01f;
// Equals the 0.6 seconds the clouds need to grow; they then hold for another 0.4, during which the
// map is swapped.
constexpr float kTurnDelay = 0.6f;
constexpr float kRevoltDelay = 2.5f;
constexpr float kBannerTime = 2.f;

eng::Color3B rgb(eng::Color4B c) { return {c.r, c.g, c.b}; }

// One icon: its name plate, its state's flag and, while taken, its wait.
eng::Sprite* sectIcon(const GameDataHelper::SectView& s) {
  // The picture is drawn by lot on each redraw, so it says nothing about the sect.
  eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(textf("jianghuicon%i.png", eng::random(1, 4)));
  icon->setName("levelicon");
  icon->setTag(s.sect);
  const eng::Size is = icon->getContentSize();
  eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("jianghuiconback.png");
  plate->setPosition(is.width / 2, 10);
  icon->addChild(plate, 2);
  eng::Label* name = outlinedLabel(s.label(), 24, {255, 255, 255}, 2);
  name->setName("sectname");
  name->setPosition(plate->getPosition());
  icon->addChild(name, 3);
  // A stored status outside 0 to 2 shows the first flag, which keeps the index inside kFlags.
  eng::Sprite* flag = eng::Sprite::createWithSpriteFrameName(kFlags[s.status >= 0 && s.status <= 2 ? s.status : 0]);
  flag->setPosition(is.width / 2, is.height / 2);
  icon->addChild(flag, 3);
  if (s.status != GameDataHelper::SectStatus::Occupied) return icon;
  // The text is worked out once per redraw; nothing here counts it down while the map stays open.
  eng::Label* wait = outlinedLabel(GameDataHelper::sectLootWaitText(s.remaining), 16, {255, 255, 0}, 1);
  wait->setName("sectwait");
  wait->setPosition(is.width / 2, is.height - 20);
  icon->addChild(wait, 4);
  if (!s.lootDue()) return icon;
  // From here on the loot is due: the wait text changes colour and the icon gains a turning halo
  // behind it and a red dot.
  wait->setColor(rgb(GameDataHelper::getColorByColorTag(2)));
  eng::Sprite* halo = eng::Sprite::createWithSpriteFrameName("shengliguangquan.png");
  halo->setPosition(is.width / 2, is.height / 2);
  halo->setScale(0.7f);
  halo->runAction(eng::RepeatForever::create(eng::RotateBy::create(10, 360)));
  icon->addChild(halo, -1);
  eng::Sprite* dot = redDot(icon);
  // Moves the dot from the place redDot() gave it, and depth 5 lifts it above the wait text.
  dot->setPosition(is.width - 30, is.height - 40);
  dot->setLocalZOrder(5);
  return icon;
}

}  // namespace

eng::Scene* YiTongJiangHuScene::createScene() { return eng::sceneWith<YiTongJiangHuScene>(); }

YiTongJiangHuScene* YiTongJiangHuScene::create() { return eng::createAutoreleased<YiTongJiangHuScene>(); }

bool YiTongJiangHuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::SectConquest), Depth::kBars);
  // Must be set before updateLevelContent() first runs, as that draws whatever page is stored
  // here.
  _page = GameDataHelper::sectOpeningPage(playerId());
  observe(Notify::kStartLevelTiaoZhan, [this](const eng::Value*) { go::battleLayer(this); });
  return true;
}

void YiTongJiangHuScene::build() {
  const eng::Size v = visibleSize();
  // Passing kSwipe as the threshold lets one touch area serve both page swipes and taps on icons.
  _area = ScrollArea::create(*this, {{0, 0}, v}, {ScrollAxis::Horizontal, nullptr, 0.2f, TapPolicy::EndInsideTaps, kSwipe});
  _area->setName("sectmap");
  root()->addChild(_area, Depth::kContent);
  // Swipes and arrows share turn(), so the page limits and the animation are the same for both.
  _area->setOnSwipe([this](int direction) { turn(direction); });
  eng::Sprite* seek = goldButton("qiyuanhuoqubutton", "寻访奇缘");
  seek->setAnchorPoint({1, 0.5f});
  seek->setPosition(v.width - 20, v.height - 960);
  root()->addChild(seek, 50);
  _area->button(seek, [this] { go::qiYuanXunFangLayer(this); });
  updateLevelContent();
}

void YiTongJiangHuScene::updateLevelContent() {
  // Icons, picture and arrows all live in the area's content, so they go before the page is drawn
  // afresh.
  _area->clearRows();
  _page = GameDataHelper::clampSectPage(_page);
  eng::Node* map = _area->content();
  const eng::Size v = visibleSize();
  eng::Sprite* picture = eng::Sprite::create(textf("map%i.png", _page));
  picture->setPosition(v.width / 2, v.height / 2);
  map->addChild(picture, 1);
  const std::vector<GameDataHelper::SectView> sects = GameDataHelper::getSectPage(_page, playerId());
  for (size_t k = 0; k < sects.size(); ++k) {
    eng::Sprite* icon = sectIcon(sects[k]);
    // kSlots measures y down from the top while the scene measures up from the bottom: on a screen
    // 1136 high, sect 1 at {110, 140} lands at (110, 996).
    icon->setPosition(kSlots[_page - 1][k][0], v.height - kSlots[_page - 1][k][1]);
    map->addChild(icon, 3);
    // The sect number is copied into the handler, because the list it comes from ends with this
    // method.
    _area->button(icon, [this, n = sects[k].sect] { tapSect(n); });
  }
  const struct {
    const char* name;
    const char* picture;
    const char* grey;
    // Greys the arrow on the first or last page. The grey arrow remains a button, and turn()
    // answers it with a message.
    bool atEnd;
    float x;
    int step;
  } arrows[] = {{"leftarrowbutton", "leftarrow.png", "leftarrowgrey.png", _page == 1, 25, -1},
                {"rightarrowbutton", "rightarrow.png", "rightarrowgrey.png", _page == GameDataHelper::kSectPages,
                 v.width - 25, +1}};
  for (const auto& a : arrows) {
    eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName(a.atEnd ? a.grey : a.picture);
    arrow->setName(a.name);
    arrow->setPosition(a.x, v.height / 2);
    map->addChild(arrow, 10);
    _area->button(arrow, [this, step = a.step] { turn(step); });
  }
}

void YiTongJiangHuScene::turn(int step) {
  if (step < 0 && _page <= 1) return alert("已经是第一页");
  if (step > 0 && _page >= GameDataHelper::kSectPages) return alert("已经是最后一页");
  // The page number changes at once but the map only after the delay. updateLevelContent() reads
  // _page when it runs, so two quick turns from page 1 both draw page 3.
  _page += step;
  if (soundOn()) SoundHelper::playFanYeSound();
  runYunCengAnimation();
  // The new page is drawn while the clouds cover the map.
  after(kTurnDelay, [this] { updateLevelContent(); });
}

void YiTongJiangHuScene::runYunCengAnimation() {
  const eng::Size v = visibleSize();
  // The two halves mirror each other: one drifts in from the upper right, the other from the lower
  // left, each with 40 clouds. They part again after 0.6 + 0.4 seconds and are gone after 1.4.
  for (int half = 0; half < 2; ++half) {
    const float sign = half == 0 ? 1.f : -1.f;
    eng::Node* cover = eng::Node::create();
    cover->setName("yunceng");
    cover->setPosition(sign * v.width / 6, sign * v.height / 4);
    // Added to the scene and not to the map, so clearing the map halfway through does not take the
    // clouds away.
    addChild(cover, 5000);
    for (int i = 0; i < 8; ++i) {
      for (int c = 0; c < 5; ++c) {
        eng::Sprite* cloud = eng::Sprite::createWithSpriteFrameName(textf("yun%i.png", eng::random(1, 2)));
        const float rowY = v.height * static_cast<float>(i + 1) / 12;
        // The first half fills rows from 11/12 of the height down to 4/12, the second from 1/12 up
        // to 8/12, so they overlap across the middle. The random shifts of up to 20 and 50 break
        // up the grid.
        cloud->setPosition(v.width * static_cast<float>(c) / 5 + 20.f * static_cast<float>(eng::random(-1, 1)),
                           (half == 0 ? v.height - rowY : rowY) + 50.f * static_cast<float>(eng::random(-1, 1)));
        cloud->setScale(0);
        cloud->setOpacity(0);
        cover->addChild(cloud);
        cloud->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.6f, 1), eng::FadeIn::create(half == 0 ? 0.66f : 0.6f)),
            eng::DelayTime::create(0.4f), eng::Spawn::create(eng::ScaleTo::create(0.4f, 0), eng::FadeOut::create(0.4f))));
      }
    }
    cover->runAction(eng::Sequence::create(eng::MoveBy::create(0.6f, {-sign * v.width / 6, -sign * v.height / 6}),
                                           eng::DelayTime::create(0.4f),
                                           eng::MoveBy::create(0.4f, {sign * v.width / 6, sign * v.height / 6}),
                                           eng::RemoveSelf::create()));
  }
}

void YiTongJiangHuScene::tapSect(int sect) {
  switch (GameDataHelper::tapSect(sect, playerId())) {
    // Also reached while the wait is still running; collect() then shows the message for it.
    case GameDataHelper::SectTap::CollectLoot: collect(sect); break;
    case GameDataHelper::SectTap::AttackPreviousFirst: alert("少侠，请依次挑战前一个门派"); break;
    case GameDataHelper::SectTap::PreBattle: go::startLevelGameLayer(this, {LevelType::SectConquest, 0, sect}); break;
  }
}

void YiTongJiangHuScene::collect(int sect) {
  const GameDataHelper::LootResult r = GameDataHelper::collectSectLoot(sect, playerId());
  switch (r.outcome) {
    case GameDataHelper::LootOutcome::TooEarly: alert("等待时间不足，不能收集战利品！"); return;
    // Nothing is shown, since the sect is no longer in a state to collect from.
    case GameDataHelper::LootOutcome::NotOccupied: return;
    case GameDataHelper::LootOutcome::NotSaved: alertNotSaved("收集未能保存，请再试一次"); return;
    case GameDataHelper::LootOutcome::Collected: break;
  }
  if (!r.rewards.empty()) go::getBonusLayer(this, GameDataHelper::rewardRecords(r.rewards));
  if (r.capped) alert(ResourceKind::kYuanbaoCapNotice);
  if (!r.revolts) {
    // Without a revolt the sect stays taken, and the redraw shows its restarted wait.
    updateLevelContent();
    return;
  }
  // The map waits for the revolt's battle; the scene after it is a new one.
  setTapsEnabled(false);
  // Kept in the scene because startFanKang() and the battle it opens both run later and need the
  // sect.
  _sect = sect;
  after(kRevoltDelay, [this] { startFanKang(); });
}

void YiTongJiangHuScene::startFanKang() {
  // This stores the revolt as well as returning its banner, so it belongs in the one delayed call
  // that follows a collection.
  const GameDataHelper::RevoltStart s = GameDataHelper::startSectRevolt(_sect, playerId());
  const eng::Size v = visibleSize();
  eng::Label* banner = outlinedLabel(s.banner, 45, {255, 255, 0}, 6);
  banner->setName("fankangbanner");
  banner->setPosition(v.width / 2, v.height / 2);
  addChild(banner, 3000);
  // Letters are counted by code point, not byte, as each of these Chinese characters takes three
  // bytes in UTF-8.
  const int letters = static_cast<int>(eng::utf8ToCodepoints(s.banner).size());
  for (int i = 0; i < letters; ++i) {
    eng::Sprite* letter = banner->getLetter(i);
    // A position without a sprite of its own is passed over.
    if (!letter) continue;
    letter->setOpacity(0);
    // Each letter starts 0.1 seconds after the one before. The ten characters of the last-revolt
    // banner are all visible after 1.1 seconds, well inside kBannerTime.
    letter->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * static_cast<float>(i + 1)),
                                            eng::FadeIn::create(0.1f)));
  }
  after(kBannerTime, [this] { go::battleLayer(this, {LevelType::SectConquest, 0, _sect}); });
}

/*
 * Shows the money tree and turns its four buttons into calls of the money tree rules. build() lays
 * out the table kTree, keeps the two labels whose text changes and starts the endless animations.
 * water() and shake() each make one rules call and then translate its outcome into an alert, a
 * pop-up or an animation; the screen does no arithmetic on yuanbao itself. After a success
 * showFigures() reads the figures again, so the labels follow the database and not a copy held
 * here.
 */
#include "src/draws/YaoQianShuScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/MoneyTreeRules.h"
#include "src/draws/RewardRecord.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// The entries yield and shakesleft have no text here, because showFigures() fills them at the end
// of build(). The prices in the watering captions are plain text; the charge itself is made in
// waterMoneyTree, so the two have to be kept in step by hand.
const Element kTree[] = {
    // key            parent  look                                                  at                         anchor   depth button
    {"title", "root", pic("yaoqianshutitle.png"), {kHalf, fromEnd(190)}, kCentre, 3},
    {"tree", "root", pic("yaoqianshu.png"), {kHalf, fromEnd(440)}, kCentre, 2},
    {"plate", "root", pic("alertmessageback.png"), {kHalf, fromEnd(660)}, kCentre, 4},
    {"yield", "root", outlined(30, {255, 156, 0}, kBlack, 3), {kHalf, fromEnd(660)}, kCentre, 5, "yaoqianshuyield"},
    {"waterten", "root", pic("quedingbtn1.png"), {frac(0.25f), fromEnd(760)}, kCentre, 10, "jiaoshuishicibutton"},
    {"watertencaption", "waterten", outlined(26, kCaption, kCaptionOutline, 3, "1000元宝浇水"), {kHalf, kHalf},
     kCentre, 2},
    {"watermax", "root", pic("tongyongzuida.png"), {kHalf, fromEnd(760)}, kCentre, 10, "jiaoshuimaxbutton"},
    {"waterone", "root", pic("quedingbtn1.png"), {frac(0.75f), fromEnd(760)}, kCentre, 10, "jiaoshuibutton"},
    {"wateronecaption", "waterone", outlined(26, kCaption, kCaptionOutline, 3, "100元宝浇水"), {kHalf, kHalf},
     kCentre, 2},
    {"hint", "root", outlined(24, kWhite, kBlack, 2, "浇水可以增加元宝产出"), {kHalf, fromEnd(820)}, kCentre, 2},
    {"shake", "root", pic("quedingbtn1.png"), {kHalf, fromEnd(910)}, kCentre, 10, "yaoyiyaobutton"},
    {"shakecaption", "shake", outlined(30, kCaption, kCaptionOutline, 3, "摇一摇"), {kHalf, kHalf}, kCentre, 2},
    {"shakesleft", "root", outlined(24, kWhite, kBlack, 2), {kHalf, fromEnd(970)}, kCentre, 10,
     "yaoqianshushakesleft"},
};

// Numbers start at 1 and include count: "jiaoshui%i.png" with 10 gives jiaoshui1.png to
// jiaoshui10.png. The format must take exactly one int.
std::vector<std::string> frames(const char* format, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(textf(format, i));
  return names;
}

}  // namespace

eng::Scene* YaoQianShuScene::createScene() { return eng::sceneWith<YaoQianShuScene>(); }

YaoQianShuScene* YaoQianShuScene::create() { return eng::createAutoreleased<YaoQianShuScene>(); }

bool YaoQianShuScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  return true;
}

void YaoQianShuScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("yaoqianshuback.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  addBars(*this, BottomPage::MoneyTree);
  Laid n = lay(root(), kTree, v);
  _yieldLabel = n.label("yield");
  _shakesLeftLabel = n.label("shakesleft");
  // The two moves cancel out, so the title bobs by 10 points every two seconds without drifting
  // off its place.
  n["title"]->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::MoveBy::create(1, {0, -10}), eng::MoveBy::create(1, {0, 10}))));

  // Ten twinkles share one animation, each at its own spot and pace.
  eng::Animation* twinkle = eng::Animation::createWithFrameNames(frames("yaoqianshuxingxing%i.png", 26), 0.1f);
  // The last frame stays in place while the star fades out; restoring would flash the first frame
  // just before the fade.
  twinkle->setRestoreOriginalFrame(false);
  for (int i = 0; i < 10; ++i) {
    eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("yaoqianshuxingxing1.png");
    // Spots lie on a grid of 20 by 10 points around the tree: a draw of 0 puts the star 200 points
    // left of the middle, a draw of 10 exactly on it. Two stars may share a spot.
    star->setPosition(v.width / 2 + 20.f * (eng::random(0, 20) - 10), v.height - 470 + 10.f * (eng::random(0, 20) - 10));
    root()->addChild(star, 3);
    // Drawn once per star and kept for its whole loop, so stars that start together drift apart. A
    // draw of 5 waits 1.5 seconds, which makes a loop of 2.6 + 0.2 + 1.5 + 0.2 = 4.5 seconds.
    const float wait = 1.0f + 0.1f * eng::random(0, 10);
    star->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Animate::create(twinkle), eng::FadeOut::create(0.2f), eng::DelayTime::create(wait), eng::FadeIn::create(0.2f))));
  }

  onTap(n["waterone"], [this] { water(GameDataHelper::Watering::One); });
  onTap(n["waterten"], [this] { water(GameDataHelper::Watering::Ten); });
  onTap(n["watermax"], [this] { water(GameDataHelper::Watering::Max); });
  onTap(n["shake"], [this] { shake(); });
  showFigures();
}

void YaoQianShuScene::showFigures() {
  const GameDataHelper::MoneyTreeFigures f = GameDataHelper::getMoneyTree(playerId());
  // The casts make the arguments match %lli, since a 64-bit integer type need not be long long on
  // every platform and textf takes a printf format.
  _yieldLabel->setString(textf("产出元宝 %lli 至 %lli", static_cast<long long>(f.yieldLow()),
                               static_cast<long long>(f.yieldHigh())));
  _shakesLeftLabel->setString(textf("今日剩余次数:%i/%i", f.shakesLeft(), f.shakesAllowed));
}

// The figures and the can change only after the rules report Watered; the other outcomes leave the
// labels as they were.
void YaoQianShuScene::water(GameDataHelper::Watering how) {
  const GameDataHelper::WaterResult r = GameDataHelper::waterMoneyTree(how, playerId());
  switch (r.outcome) {
    case GameDataHelper::WaterOutcome::Watered:
      showFigures();
      runJiaoShuiAnimation();
      break;
    case GameDataHelper::WaterOutcome::NotEnoughYuanbao: alert("元宝不足"); break;
    case GameDataHelper::WaterOutcome::NotSaved: alertNotSaved("浇水未能保存，请再试一次"); break;
  }
}

void YaoQianShuScene::shake() {
  const GameDataHelper::ShakeResult r = GameDataHelper::shakeMoneyTree(playerId());
  switch (r.outcome) {
    case GameDataHelper::ShakeOutcome::Shaken:
      // With the stock already at the cap nothing is received, so the pop-up is skipped and the
      // cap notice stands alone. If a part fitted, both are shown.
      if (r.received > 0) go::getBonusLayer(this, oneRewardRecord(ResourceKind::Yuanbao, 0, r.received));
      if (r.capped()) alert(ResourceKind::kYuanbaoCapNotice);
      // Needed here too, because a shake uses up one of today's shakes and starts the waterings,
      // and with them the yield, again.
      showFigures();
      break;
    case GameDataHelper::ShakeOutcome::NotWatered: alert("尚未浇水，不能领取"); break;
    case GameDataHelper::ShakeOutcome::NoShakesLeft:
      alert("今日剩余次数不足，请升级VIP等级");
      // The VIP panel follows the alert half a second later. The delay runs as an action of this
      // screen, so the captured pointer belongs to the node that runs it.
      runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                      eng::CallFunc::create([this] { go::vipTeQuanLayer(this); })));
      break;
    case GameDataHelper::ShakeOutcome::NotSaved: alertNotSaved("摇钱未能保存，请再试一次"); break;
  }
}

// Each call adds a can of its own that removes itself at the end, so quick waterings simply
// overlap. One run takes 0.2 + 10 x 0.08 + 0.2 = 1.2 seconds.
void YaoQianShuScene::runJiaoShuiAnimation() {
  eng::Sprite* can = eng::Sprite::createWithSpriteFrameName("jiaoshui1.png");
  // A fixed x, as the art was drawn for it.
  can->setPosition(430, visibleSize().height - 525);
  can->setFlippedX(true);
  // Starts transparent, or the can would be visible before the fade-in begins.
  can->setOpacity(0);
  can->setName("jiaoshuican");
  addChild(can, 20);
  can->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f),
                                       eng::Animate::create(eng::Animation::createWithFrameNames(frames("jiaoshui%i.png", 10), 0.08f)),
                                       eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
}

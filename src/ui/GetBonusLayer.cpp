/*
 * Shows received rewards flying one after another from the panel's title into four slots, then
 * fades and removes itself. The list travels through a global that prepare copies into _records;
 * init times the closing from that copy, and build makes a frame for each record worth showing.
 * The flights and the closing are separate timelines that meet only in the timing helpers of ui,
 * so a change to one has to be matched in the other.
 */
#include "src/ui/GetBonusLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GradeGems.h"
#include "src/ui/Layout.h"

eng::ValueMapList currentbonusmapvector;

void resetGetBonusArguments() {
  currentbonusmapvector = {};
}

namespace {

constexpr eng::Color3B kGreen{0, 255, 0};
constexpr eng::Color3B kBlack{0, 0, 0};

const ui::Element kPanel[] = {
    {"bonuspanel", "root", ui::pic("huodejiangliback.png"), {ui::kHalf, ui::frac(0.5f, 100)}, ui::kCentre, 2},
    {"bonustitle", "bonuspanel", ui::pic("huodejianglititle.png"), {ui::kHalf, ui::fromEnd(90)}, ui::kCentre, 2},
};

// What every record's frame holds, over the frame picture.
const ui::Element kFrame[] = {
    {"bonusicon", "root", ui::pic("expdan.png"), {ui::kHalf, ui::kHalf}, ui::kCentre, 2},
    {"bonuscount", "root", ui::outlined(28, kGreen, kBlack, 3), {ui::kHalf, ui::px(20)}, ui::kCentre, 4},
    {"bonusname", "root", ui::outlined(20, kGreen, kBlack, 2), {ui::kHalf, ui::px(-10)}, ui::kCentre, 4},
};

// Gives the ready-made icon for a record, or null when the plain picture is to be used. The id
// sits in different fields by kind: for a hero card, an artifact or a manual it is count, with
// level as the stars, while for hero fragments and fortunes it is level.
eng::Sprite* builtIcon(const ui::BonusShown& s, int playerId) {
  using Icon = ui::BonusShown::Icon;
  switch (s.icon) {
    case Icon::Picture: return nullptr;
    case Icon::HeroCard: return GameDataHelper::getCardIconImage(s.count, 0, s.level, true, true, false, playerId);
    case Icon::HeroFragments: return GameDataHelper::getCardIconImage(s.level, 0, 0, true, false, true, playerId);
    case Icon::Artifact: return GameDataHelper::getShenQiMiJiIconImage(s.count, true, true, s.level, true);
    case Icon::Manual: return GameDataHelper::getShenQiMiJiIconImage(s.count, false, true, s.level, true);
    case Icon::Fortune: return GameDataHelper::getQiYuanIcon(s.level, true, 1, true, false);
  }
  return nullptr;
}

}  // namespace

GetBonusLayer* GetBonusLayer::createGetBonusLayer(eng::ValueMapList records) {
  currentbonusmapvector = std::move(records);
  return create();
}

GetBonusLayer* GetBonusLayer::create() { return eng::createAutoreleased<GetBonusLayer>(); }

bool GetBonusLayer::prepare() {
  setName("getbonuslayer");
  // A copy of its own keeps an open pop-up unchanged when the global is filled for the next one.
  _records = currentbonusmapvector;
  return true;
}

bool GetBonusLayer::init() {
  // The base init has to come first, since the closing time below is worked out from the records
  // that prepare stores.
  if (!Screen::init()) return false;
  // The closing is set once, here, from the length of the list alone, so a
  // list that shows nothing goes away like any other.
  setCascadeOpacityEnabled(true);
  // The fade runs on the layer itself and reaches the panel and frames through the cascading
  // opacity set above. RemoveSelf comes last, so no opener has to close the pop-up.
  runAction(eng::Sequence::create(eng::DelayTime::create(ui::bonusClosingStart(_records.size())),
                                  eng::FadeOut::create(ui::kBonusFade), eng::RemoveSelf::create()));
  return true;
}

void GetBonusLayer::build() {
  ui::Laid laid = ui::lay(root(), kPanel, visibleSize());
  eng::Node* panel = laid["bonuspanel"];
  eng::Node* title = laid["bonustitle"];
  title->setScale(0);
  title->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f)));

  const eng::Size w = panel->getContentSize();
  // The decision rests on the length of the whole list, as the closing time does, and not on how
  // many records turn out to be shown.
  const bool makeWay = ui::bonusFramesMakeWay(_records.size());
  for (const ui::BonusShown& shown : ui::bonusShownRecords(_records)) {
    eng::Node* frame = buildFrame(shown, panel);
    // The frame waits at the title, at scale 0 and so unseen, until its flight starts. Both are
    // children of the panel, so the position carries over as it is.
    frame->setPosition(title->getPosition());
    frame->setScale(0);
    const int k = ui::bonusSlot(shown.index);
    // The slots spread evenly between margins of 100: on a panel 500 wide, k = 0 to 3 stand at x =
    // 100, 200, 300 and 400.
    const eng::Vec2 slot(100 + k * (w.width - 200) / 3, w.height - 220);
    // Read once here and captured by value, so the delayed call needs nothing from the layer.
    const bool sound = soundOn();
    std::vector<eng::FiniteTimeAction*> steps = {
        eng::DelayTime::create(ui::bonusFlightStart(shown.index)), eng::CallFunc::create([sound] {
          if (sound) SoundHelper::playOpenBaoXiangSound();
        }),
        eng::Spawn::create(eng::MoveTo::create(ui::kBonusFlight, slot), eng::RotateBy::create(ui::kBonusFlight, 360),
                           eng::ScaleTo::create(ui::kBonusFlight, 1.f))};
    // When frames make way, each one lingers and fades so that a later record can take its slot. A
    // faded frame stays in the tree until the whole pop-up is removed.
    if (makeWay) {
      steps.push_back(eng::DelayTime::create(ui::kBonusLinger));
      steps.push_back(eng::FadeOut::create(ui::kBonusFade));
    }
    frame->runAction(eng::Sequence::create(steps));
  }
}

eng::Node* GetBonusLayer::buildFrame(const ui::BonusShown& s, eng::Node* panel) {
  // The frame is a bare holder the size of the frame picture, which it holds
  // beneath the rest, so that the whole frame fades as one, and a fortune's
  // frame picture can go clear while the icon on it stays.
  eng::Sprite* frame = eng::Sprite::create();
  frame->setName("bonusframe");
  frame->setTag(s.index);
  frame->setCascadeOpacityEnabled(true);
  panel->addChild(frame, 2);
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("chengdaojunkuang.png");
  back->setName("bonusframeback");
  // The size must be set before ui::lay, which places the icon and labels at halves of it. It
  // comes from the fixed picture, before s.frame replaces that, so every holder has the same size
  // whatever the record's own frame.
  frame->setContentSize(back->getContentSize());
  back->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
  frame->addChild(back, 1);
  back->setSpriteFrame(s.frame);
  ui::Laid laid = ui::lay(frame, kFrame, visibleSize());
  eng::Sprite* icon = laid.sprite("bonusicon");
  if (s.frameHidden) back->setOpacity(0);
  icon->setSpriteFrame(s.picture);
  laid.text("bonuscount", s.countText);
  laid.text("bonusname", s.name);
  const eng::Size f = frame->getContentSize();
  if (s.gradeGems) ui::addGradeGems(frame, s.level, f.width / 2, f.height - 10, 4);
  if (s.fortuneMark) {
    eng::Label* mark = ui::label("缘", 36, {255, 255, 0});
    mark->enableOutline(eng::Color4B::BLACK, 3);
    mark->setName("bonusmark");
    mark->setPosition(icon->getPosition());
    frame->addChild(mark, 3);
  }
  if (eng::Sprite* built = builtIcon(s, playerId())) {
    // The plain icon is shrunk to nothing rather than removed, as its position still places the
    // built one.
    icon->setScale(0);
    built->setName("bonusbuilticon");
    built->setPosition(icon->getPosition());
    frame->addChild(built, 3);
  } else {
    // Fits the picture to the frame with 10 to spare on each side: in a frame 120 wide, a picture
    // 50 wide is scaled by 2. A picture without width keeps its scale, which avoids dividing by
    // zero.
    const float iw = icon->getContentSize().width;
    if (iw > 0) icon->setScale((f.width - 20) / iw);
  }
  return frame;
}

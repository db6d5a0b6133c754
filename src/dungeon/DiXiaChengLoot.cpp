// The loot of an event: icons queued at the object, a burst when it has
// gone, the hops onto the figure, the labels above its head and the glow.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/dungeon/LootRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

using namespace dungeon;
using core::textf;

namespace {

constexpr eng::Color3B kGreen{0, 255, 0};
constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color3B kExpBlue{0, 187, 248};
constexpr eng::Color3B kWhite{255, 255, 255};

// The anchor sits at the left edge, half way up, so the x a caller sets is where the text begins,
// however long it is.
eng::Label* lootLabel(const std::string& text, float size, eng::Color3B colour) {
  eng::Label* l = ui::outlinedLabel(text, size, colour, 2);
  l->setAnchorPoint({0, 0.5f});
  return l;
}

const char* amountPicture(int kind) {
  switch (kind) {
    case kIconSilver: return "yinbi.png";
    case kIconYuanbao: return "yuanbao.png";
    default: return "exp.png";
  }
}

std::string itemPicture(int kind, int id) {
  switch (kind) {
    case kIconHeroFragment: return textf("xiakeheadimage%i.png", id);
    case kIconArtifact: return textf("zhuangbei%i.png", id);
    default: return textf("miji%i.png", id);
  }
}

eng::Color3B nameColour(int kind, int colour) {
  if (kind == kIconHeroFragment) return kWhite;
  const eng::Color4B c = GameDataHelper::getZhuangBeiMiJiNameColor(colour);
  return {c.r, c.g, c.b};
}

// Gives the scale that makes a node `width` points wide: a 60-point picture asked for 30 gets 0.5.
// A node without width gets 1 instead of a division by zero.
float widthScale(eng::Node* s, float width) {
  const float w = s->getContentSize().width;
  return w > 0 ? width / w : 1;
}

}  // namespace

// Only appends to _lootSprites. Callers empty the list first, otherwise the next burst would also
// move the icons of an earlier event.
void DiXiaChengScene::queueLoot(const std::vector<BonusEntry>& entries, const MapPoint& at) {
  for (const BonusEntry& e : entries) {
    const LootIcon q = lootEntryIcon(e);
    addIconToZhanLiPinList(q.kind, at, q.tag);
  }
}

void DiXiaChengScene::showLoot(const std::vector<BonusEntry>& entries, const MapPoint& origin) {
  _lootSprites.clear();
  queueLoot(entries, origin);
  runZhanLiPinExplore(origin);
}

void DiXiaChengScene::addIconToZhanLiPinList(int kind, const MapPoint& at, int value) {
  // A silver entry falls as 3 to 5 coins.
  for (const LootIcon& icon : lootIcons(kind, value, kind == kIconSilver ? eng::rand() % 3 + 3 : 1)) {
    eng::Sprite* s = nullptr;
    // The kind doubles as the index into kCaptions and colours, so their order has to follow the
    // kind values up to kIconExp, with slot 0 as a blank filler.
    if (kind <= kIconExp) {
      s = eng::Sprite::createWithSpriteFrameName(amountPicture(kind));
      static const char* const kCaptions[] = {"", "银两", "元宝", "经验"};
      const eng::Color3B colours[] = {kWhite, kGreen, kYellow, kExpBlue};
      eng::Label* caption = lootLabel(kCaptions[kind], 22, colours[kind]);
      caption->setPosition(40, kind == kIconExp ? 20 : 15);
      s->addChild(caption);
    } else {
      // An empty sprite carries picture and caption side by side, so shrinking the picture to 30
      // points leaves the caption at full size.
      s = eng::Sprite::create();
      eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(itemPicture(kind, icon.tag));
      picture->setScale(widthScale(picture, 30));
      s->addChild(picture);
      const LootName name = lootItemName(kind, icon.tag);
      eng::Label* caption = lootLabel(name.text, 22, nameColour(kind, name.colour));
      caption->setPosition(40, 0);
      s->addChild(caption);
    }
    // Name and tag carry the kind and the amount or id along with the icon;
    // runZhanLiPinUpPlayerHead reads them back on arrival. A name that is not a number would come
    // back as kind 0.
    s->setName(textf("%i", kind));
    s->setTag(icon.tag);
    s->setPosition(at.x, at.y);
    s->setScale(0);
    _mapNode->addChild(s, 9);
    _lootSprites.push_back(s);
  }
}

void DiXiaChengScene::runZhanLiPinExplore(const MapPoint& origin) {
  // Each burst counts its own icons: a second burst soon after never
  // shortens the labels of the first.
  auto inFlight = std::make_shared<int>(0);
  const int count = static_cast<int>(_lootSprites.size());
  for (int k = 0; k < count; ++k) {
    eng::Node* icon = _lootSprites[static_cast<size_t>(k)].get();
    eng::logAt(eng::LogLevel::Debug, "zhan li pin");
    const MapPoint land = burstLanding(origin, k, count, [] { return eng::rand() % 10; });
    // The icon grows during the first 0.2 of the hop's 0.5 seconds; burstWait(k) then sets when
    // icon k leaves for the figure. By that time this loop has ended, so *inFlight holds the whole
    // count: five icons make it 5.
    icon->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpTo::create(0.5f, {land.x, land.y}, 70, 1), eng::ScaleTo::create(0.2f, 1)),
        eng::DelayTime::create(burstWait(k)), eng::CallFunc::create([this, icon, inFlight] { runZhanLiPinToPlayer(icon, inFlight); })));
    ++*inFlight;
  }
  // Scheduled once per burst, not per icon, and for an empty list too.
  after(1.3f, [this] { runGetStuffAnimation(); });
}

// The figure's position is read as the hop starts, so an icon heads for that point even if the
// figure walks on. The figure's swell waits the same 0.5 seconds to coincide with the landing.
void DiXiaChengScene::runZhanLiPinToPlayer(eng::Node* icon, std::shared_ptr<int> inFlight) {
  icon->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, _player->getPosition(), 70, 1), eng::FadeOut::create(0.1f),
                                        eng::CallFunc::create([this, icon, inFlight] {
                                          // The label is made before the count drops, so the count
                                          // includes its own icon: of three icons landing in turn
                                          // the first passes 3, the last 1. RemoveSelf has to
                                          // follow, since this call still reads the icon's name
                                          // and tag.
                                          runZhanLiPinUpPlayerHead(icon, *inFlight);
                                          --*inFlight;
                                        }),
                                        eng::RemoveSelf::create()));
  _player->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.08f, 1.1f),
                                           eng::ScaleTo::create(0.08f, 1)));
}

void DiXiaChengScene::runZhanLiPinUpPlayerHead(eng::Node* icon, int inFlight) {
  if (soundOn()) SoundHelper::playGetYinLiangSound();
  const int kind = std::atoi(icon->getName().c_str());
  const int tag = icon->getTag();
  const eng::Vec2 at = _player->getPosition() + eng::Vec2{-30, 0};
  // Builds a new sequence at each call, because an item's picture and its label are two nodes that
  // run the rise separately.
  auto rise = [&] {
    return eng::Sequence::create(eng::MoveBy::create(labelRiseSeconds(inFlight), {0, labelRise(inFlight)}),
                                 eng::DelayTime::create(2), eng::FadeOut::create(0.1f), eng::RemoveSelf::create());
  };
  if (kind >= kIconSilver && kind <= kIconExp) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(amountPicture(kind));
    s->setName("lootrise");
    s->setPosition(at);
    s->setScale(0);
    _mapNode->addChild(s, 100);
    const std::string text = kind == kIconYuanbao ? textf("+%i", tag) : "+" + GameDataHelper::getWanFormatedNumberString(tag);
    const eng::Color3B colour = kind == kIconSilver ? kGreen : kind == kIconYuanbao ? kYellow : kExpBlue;
    eng::Label* l = lootLabel(text, 24, colour);
    l->setName("lootlabel");
    l->setPosition(40, s->getContentSize().height / 2);
    s->addChild(l);
    s->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1), rise()));
    return;
  }
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(itemPicture(kind, tag));
  s->setName("lootrise");
  s->setPosition(at);
  s->setScale(0);
  _mapNode->addChild(s, 100);
  // The picture is scaled to 30 points, which would shrink a child label too. The label is
  // therefore a sibling 25 points to the right, and the same growth time and rise keep the two
  // together.
  const LootName name = lootItemName(kind, tag);
  eng::Label* l = lootLabel(name.text, 24, nameColour(kind, name.colour));
  l->setName("lootlabel");
  l->setPosition(at + eng::Vec2{25, 0});
  l->setScale(0);
  _mapNode->addChild(l, 100);
  s->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, widthScale(s, 30)), rise()));
  l->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1), rise()));
}

void DiXiaChengScene::runGetStuffAnimation() {
  // As the figure's child the glow follows it. Five frames of 0.1 seconds and the fade take 0.7
  // seconds.
  eng::Sprite* glow = eng::Sprite::createWithSpriteFrameName("faguang1.png");
  glow->setScale(widthScale(glow, 100));
  glow->setName("faguang");
  _player->addChild(glow, 10);
  std::vector<std::string> frames;
  for (int i = 1; i <= 5; ++i) frames.push_back(textf("faguang%i.png", i));
  glow->runAction(eng::Sequence::create(eng::Animate::create(eng::Animation::createWithFrameNames(frames, 0.1f)),
                                        eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
}

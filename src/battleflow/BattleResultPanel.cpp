// The panel of a fought battle: banner, rating, base rewards, experience bar,
// drops, the divine beast's reward, the book pieces and the hints.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/battleflow/RewardCells.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDots.h"
#include "src/ui/ScreenShade.h"

namespace {

using core::textf;
using namespace ui;

constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color3B kGreen{0, 255, 0};
constexpr eng::Color3B kBlack{0, 0, 0};
// These two order the children of different parents: the overlay hangs on the layer, the closing
// line on root().
constexpr int kBookDepth = 100;
constexpr int kClosingDepth = 102;

// Laid out with the victory pictures. addBanner fetches the pieces by these keys to animate them
// and to swap in the defeat pictures, so a key changed here must change there too.
const Element kBanner[] = {
    {"halo", "root", pic("shengliguangquan.png"), {kHalf, fromEnd(260)}, kCentre, 2},
    {"plate", "root", pic("shenglidi.png"), {kHalf, fromEnd(300)}, kBottomMiddle, 3},
    {"shield", "root", pic("shenglidun.png"), {kHalf, fromEnd(320)}, kBottomMiddle, 4},
    {"dragon", "root", pic("shenglilong.png"), {kHalf, fromEnd(260)}, kCentre, 5},
    {"resulttitle", "root", pic("shenglizi.png"), {kHalf, fromEnd(300)}, kBottomMiddle, 5},
};

// Any count outside 1 to 3 gives an empty line, which leaves the label blank under the empty
// stars.
const char* starLine(int stars) {
  switch (stars) {
    case 1: return "星级评价：一星（阵亡二个英雄或者以上）";
    case 2: return "星级评价：二星（阵亡一个英雄）";
    case 3: return "星级条件：三星（无英雄阵亡）";
    default: return "";
  }
}

eng::Action* forever(eng::FiniteTimeAction* a) { return eng::RepeatForever::create(a); }

}  // namespace

// The beast's result takes the place of rating, base rewards, level bar and drops; the sections
// after it are added in either case when their own conditions hold.
void BattleResultLayer::showLevelBattleResult() {
  addBanner();
  if (_fought.beast) {
    addBeastResult();
  } else {
    addRating();
    addBaseRewards();
    addLevelBar();
    addDrops();
  }
  // Nothing waits here for the level-up layer to close, unlike in claim, since leaving this page
  // is up to the player's tap.
  if (_fought.level.rose) go::zhuJueLevelUpLayer(this, _fought.level.oldLevel, _fought.level.newLevel);
  if (_fought.bookPieces > 0) addBookPieces();
  if (_fought.hints) addHints();
  const Element closing[] = {
      {"continuelabel", "root", text(24, kYellow, "点击屏幕任意位置继续"), {kHalf, fromEnd(1080)}, kCentre, kClosingDepth}};
  lay(root(), closing, visibleSize());
  // The two notices exclude each other: the cap is worth telling only when the rewards were
  // stored.
  if (!_fought.committed) showAlerMessage("战果未能存入，本场奖励作废");
  if (_fought.committed && _fought.capped) showAlerMessage(ResourceKind::kYuanbaoCapNotice);
}

void BattleResultLayer::addBanner() {
  const Laid b = lay(root(), kBanner, visibleSize());
  b["halo"]->runAction(forever(eng::RotateBy::create(10, 360)));
  std::vector<std::string> frames;
  // The frame names count from 1 to 10; at 0.12 s each, one round of the dragon takes 1.2 s.
  for (int i = 1; i <= 10; ++i) frames.push_back(textf("longani%i.png", i));
  b["dragon"]->runAction(forever(eng::Animate::create(eng::Animation::createWithFrameNames(frames, 0.12f))));
  // A victory needs no more, as the layout already holds its pictures.
  if (!_fought.defeat) return;
  b.sprite("plate")->setSpriteFrame("shibaidi.png");
  b.sprite("resulttitle")->setSpriteFrame("shibaizi.png");
  b.sprite("halo")->setSpriteFrame("shibaiguangquan.png");
  // Dragon and shield are made transparent rather than removed, so the nodes stay in place and the
  // dragon's running animation keeps its target.
  b["dragon"]->setOpacity(0);
  b["shield"]->setOpacity(0);
}

// One rating kind gives one line of text, and the star kind adds its row of stars. None returns
// before the label is laid, so no blank node is left behind.
void BattleResultLayer::addRating() {
  using Rating = GameDataHelper::FoughtResult::Rating;
  const eng::Size v = visibleSize();
  std::string line;
  switch (_fought.rating) {
    case Rating::Wave: line = textf("坚持抗击敌人 %i 波", _fought.wave); break;
    case Rating::FortunePoints: line = textf("获得奇缘点数 %i 点", _fought.fortunePoints); break;
    case Rating::None: return;
    case Rating::Stars:
      line = starLine(_fought.stars);
      for (int i = 0; i < 3; ++i) {
        eng::Sprite* empty = eng::Sprite::createWithSpriteFrameName("shenglixingxing2.png");
        empty->setName("ratingstar");
        // Three places 90 apart around the middle: offsets -90, 0 and 90.
        empty->setPosition(v.width / 2 - 90 + 90.f * i, v.height - 380);
        root()->addChild(empty, 2);
        // Two stars give gold at places 0 and 1, while place 2 keeps its empty star.
        if (i >= _fought.stars) continue;
        eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("shenglixingxing.png");
        gold->setName("ratingstargold");
        gold->setPosition(empty->getContentSize().width / 2, empty->getContentSize().height / 2);
        gold->setScale(0);
        empty->addChild(gold, 3);
        // Each gold star starts at scale 0 and pops up in turn, after 0.4, 0.6 and 0.8 s,
        // overshooting to 1.2 before it settles at 1.
        gold->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f + 0.2f * i), eng::ScaleTo::create(0.1f, 1.2f),
                                              eng::ScaleTo::create(0.1f, 1.f)));
      }
      break;
  }
  const Element rows[] = {{"ratinglabel", "root", text(24, kYellow), {kHalf, fromEnd(450)}, kCentre, 3}};
  lay(root(), rows, v).text("ratinglabel", line);
}

// The caption is a child of the rule, so it is centred in the rule's own coordinates, while y
// counts in those of the parent. The key names the caption, not the rule.
void BattleResultLayer::addHeading(const char* key, const char* caption, float y, eng::Node* parent) {
  eng::Sprite* rule = eng::Sprite::createWithSpriteFrameName("jianglititleline.png");
  rule->setPosition(visibleSize().width / 2, y);
  parent->addChild(rule, 2);
  eng::Label* l = label(caption, 24, kYellow);
  l->setName(key);
  l->enableOutline({0, 0, 0, 255}, 3);
  l->setPosition(rule->getContentSize().width / 2, rule->getContentSize().height / 2);
  rule->addChild(l, 3);
}

// Serves both panels. For a sweep the parent is the scrolling node, which must exist before this
// is called. The labels are named by key and suffix, such as "silverbase", "silverbonus" and
// "silvertext".
void BattleResultLayer::addSpoilsRow(const char* key, const char* icon, float y, int64_t base, int64_t bonus,
                                     const std::string& bonusText) {
  eng::Node* parent = fought() ? root() : _saoDangContentNode;
  eng::Sprite* i = eng::Sprite::createWithSpriteFrameName(icon);
  i->setPosition(90, y);
  parent->addChild(i, 2);
  const std::string name(key);
  float x = 120;
  // Holds x by reference and moves it on by each label's measured width, so long numbers push the
  // rest along. With a base 60 wide and a bonus 50 wide, the bonus starts at 180 and the text,
  // after the gap of 20, at 250.
  auto add = [&](const std::string& suffix, const std::string& t, eng::Color3B colour) {
    eng::Label* l = label(t, 24, colour);
    l->setName(name + suffix);
    l->setAnchorPoint({0, 0.5f});
    l->setPosition(x, y);
    parent->addChild(l, 2);
    x += l->getContentSize().width;
  };
  add("base", GameDataHelper::getWanFormatedNumberString(base), {255, 255, 255});
  add("bonus", "+" + GameDataHelper::getWanFormatedNumberString(bonus), kGreen);
  x += 20;
  add("text", bonusText, kGreen);
}

void BattleResultLayer::addBaseRewards() {
  const float h = visibleSize().height;
  addHeading("baseheading", "基础奖励", h - 520, root());
  const auto& s = _fought.silver;
  const auto& e = _fought.exp;
  // The cast comes before the addition, so the two bonuses are summed in 64 bits and a large pair
  // cannot overflow an int.
  addSpoilsRow("silver", "yinbi.png", h - 580, s.baseCount, static_cast<int64_t>(s.xiakeBonus) + s.menpaiBonus,
               s.bonusText);
  addSpoilsRow("exp", "exp.png", h - 630, e.baseCount, static_cast<int64_t>(e.xiakeBonus) + e.menpaiBonus, e.bonusText);
}

// The bar follows the level label's measured width, so a level with more digits shifts bar and
// count to the right instead of running into them.
void BattleResultLayer::addLevelBar() {
  const float y = visibleSize().height - 700;
  const GameDataHelper::LevelBar& bar = _fought.bar;
  eng::Label* level = label(textf("等级: %i", bar.level), 30);
  level->setName("levellabel");
  level->setAnchorPoint({0, 0.5f});
  level->setPosition(160, y);
  root()->addChild(level, 2);
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("shenglidengji1.png");
  back->setName("levelbarback");
  back->setAnchorPoint({0, 0.5f});
  back->setPosition(160 + level->getContentSize().width + 20, y);
  root()->addChild(back, 2);
  eng::Sprite* fill = eng::Sprite::createWithSpriteFrameName("shenglidengji2.png");
  fill->setName("levelbarfill");
  // Anchored at its left edge, the fill grows rightwards when its x scale rises from 0.
  fill->setAnchorPoint({0, 0.5f});
  fill->setPosition(back->getPositionX() + 1, y);
  fill->setScale(0, 1);
  root()->addChild(fill, 3);
  // With nothing needed the share is 0, which avoids a division by zero. The quotient is taken in
  // double and narrowed afterwards: 250 of 1000 gives 0.25.
  const float share = bar.needed > 0 ? static_cast<float>(static_cast<double>(bar.current) / bar.needed) : 0.f;
  if (_fought.level.rose) {
    // After a level-up the bar first runs full, drops to empty in no time and then grows to the
    // new level's share, 1 s in total.
    fill->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1, 1), eng::ScaleTo::create(0, 0, 1),
                                          eng::ScaleTo::create(0.5f, share, 1)));
  } else {
    fill->runAction(eng::ScaleTo::create(0.5f, share, 1));
  }
  eng::Label* count = label(GameDataHelper::getWanFormatedNumberString(bar.current) + "/" +
                                GameDataHelper::getWanFormatedNumberString(bar.needed),
                            16);
  count->setName("levelexp");
  count->enableOutline({0, 0, 0, 255}, 3);
  count->setPosition(back->getPositionX() + back->getContentSize().width / 2, y);
  count->setScale(0);
  root()->addChild(count, 4);
  // Waits 1 s, the length of the longer of the two fill animations, so the numbers appear on a bar
  // that has come to rest.
  count->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::ScaleTo::create(0.2f, 1)));
}

// Without a drop section even the heading is left out; a section with an empty list shows the
// heading alone.
void BattleResultLayer::addDrops() {
  if (!_fought.dropSection) return;
  const eng::Size v = visibleSize();
  addHeading("dropheading", "概率掉落", v.height - 760, root());
  int n = 0;
  for (const GameDataHelper::ResultDrop& d : _fought.drops) {
    ++n;
    eng::Sprite* cell = flow::rewardCell(d);
    cell->setPosition(v.width / 2, v.height - 800);
    root()->addChild(cell, 2);
    // Five to a row; the dungeon's all in the first.
    const bool second = n > 5 && !_fought.dropsInOneRow;
    // n counts from 1, so the sixth drop gets column 0 of the second row.
    const int column = second ? n - 6 : n - 1;
    // Columns spread evenly between margins of 80: on a page 640 wide they stand at x 80, 200,
    // 320, 440 and 560. The 0.2 step per drop staggers the cells.
    flow::flyIn(cell, 0.6f + 0.2f * (n - 1), (v.width - 160) * column / 4 + 80, v.height - (second ? 960 : 830));
  }
}

// Silver is shown as a row, because it carries a bonus beside its base; any other reward becomes a
// single cell in the middle. The heading can reuse the key "baseheading", since addBaseRewards
// does not run for a beast.
void BattleResultLayer::addBeastResult() {
  const eng::Size v = visibleSize();
  const Element rows[] = {{"beastlabel", "root", text(30, kYellow), {kHalf, fromEnd(420)}, kCentre, 3}};
  lay(root(), rows, v).text("beastlabel", textf("对神兽造成%i%%的伤害", _fought.beastPercent));
  addHeading("baseheading", "获得奖励", v.height - 520, root());
  const GameDataHelper::ResultDrop& r = _fought.beastReward;
  if (r.kind == ResourceKind::Silver) {
    addSpoilsRow("silver", "yinbi.png", v.height - 580, r.count, _fought.beastSilverBonus, _fought.silver.bonusText);
    return;
  }
  eng::Sprite* cell = flow::rewardCell(r, true);
  cell->setPosition(v.width / 2, v.height - 420);
  root()->addChild(cell, 2);
  flow::flyIn(cell, 0.2f, v.width / 2, v.height - 600);
}

// Sets the flag and the node that pageTapped looks at, so that the next tap closes this overlay
// instead of leaving the page. The pieces are laid on the overlay's own node and vanish with it.
void BattleResultLayer::addBookPieces() {
  const eng::Size v = visibleSize();
  _tianShuNode = eng::Node::create();
  _tianShuNode->setName("tianshunode");
  addChild(_tianShuNode, kBookDepth);
  // The shade's order of 1 keeps it under the halo, picture and text at 2 to 4.
  _tianShuNode->addChild(makeScreenShade(v), 1);
  const Element rows[] = {
      {"tianshuhalo", "root", pic("tianshuguangquan.png"), {kHalf, kHalf}, kCentre, 2},
      {"tianshuimage", "root", pic("tianshuimage.png"), {kHalf, kHalf}, kCentre, 3},
      {"tianshulabel", "root", outlined(30, kYellow, kBlack, 3), {kHalf, frac(0.5f, -120)}, kCentre, 4},
  };
  const Laid b = lay(_tianShuNode, rows, v);
  b.text("tianshulabel", textf("恭喜，获得天书残卷x%i", _fought.bookPieces));
  b["tianshuhalo"]->runAction(forever(eng::RotateBy::create(10, 360)));
  b["tianshuimage"]->runAction(
      forever(eng::Sequence::create(eng::ScaleTo::create(2, 1.05f), eng::ScaleTo::create(2, 1.f))));
  _tianShuShown = true;
}

// Builds three buttons that start at one point at scale 0 and fly out one after another. Each tag
// ties a button to its icon, its red dot rule and its case in hintTapped, so the three places must
// agree on the numbers.
void BattleResultLayer::addHints() {
  const eng::Size v = visibleSize();
  const Element rows[] = {
      {"hintlabel", "root", text(24, kYellow, "少侠，通过以下方式可以提升战力"), {kHalf, fromEnd(870)}, kCentre, 3}};
  lay(root(), rows, v);
  const int sect = GameDataHelper::getPlayerSect(playerId());
  for (int i = 0; i < 3; ++i) {
    const int tag = i + 1;
    eng::Sprite* base = eng::Sprite::createWithSpriteFrameName("shouyeicondi.png");
    base->setName("bianqiangiconbutton");
    base->setTag(tag);
    base->setPosition(v.width / 2, v.height - 870);
    base->setScale(0);
    root()->addChild(base, 2);
    const eng::Size s = base->getContentSize();
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(tag == 3 ? "zhenrongtubiao.png" : "qiyutubiao.png");
    icon->setPosition(s.width / 2, s.height / 2);
    base->addChild(icon, 3);
    eng::Node* dotHolder = base;
    if (tag == 2) {
      // The protagonist's head stands in the button's place.
      base->setOpacity(0);
      icon->setScale(0);
      eng::Sprite* headBack = eng::Sprite::createWithSpriteFrameName("shouyetouxiangdi.png");
      headBack->setPosition(s.width / 2, s.height / 2);
      base->addChild(headBack, 3);
      eng::Sprite* head = eng::Sprite::createWithSpriteFrameName(textf("menpairolehead%i.png", sect));
      // A head picture without width would make the division below fail. Otherwise the head is
      // fitted 10 narrower than its background: a background of 110 and a head of 200 give a scale
      // of 0.5.
      if (head->getContentSize().width > 0)
        head->setScale((headBack->getContentSize().width - 10) / head->getContentSize().width);
      head->setPosition(s.width / 2, s.height / 2);
      base->addChild(head, 4);
      eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("shouyetouxiangkuang.png");
      frame->setPosition(s.width / 2, s.height / 2);
      base->addChild(frame, 5);
      dotHolder = frame;  // the protagonist's dot sits on its head's frame
    }
    const bool dot = tag == 1   ? GameDataHelper::freeqiyuShouldHasHongDian(playerId())
                     : tag == 2 ? GameDataHelper::playerheadShouldHasHongDian(playerId())
                                : GameDataHelper::zhenrongShouldHasHongDian(playerId());
    if (dot) {
      eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName("hongdian.png");
      mark->setName("hongdian");
      // Set 15 in from the holder's top right corner, whichever node the holder is.
      mark->setPosition(dotHolder->getContentSize().width - 15, dotHolder->getContentSize().height - 15);
      dotHolder->addChild(mark, tag == 2 ? 2 : 4);
    }
    // The tag is captured by value, because the loop has long ended when the tap comes.
    bindTouch(base, [this, tag] { hintTapped(tag); });
    // The starts lie at 0.6, 0.8 and 1.0 s. On a page 640 wide the buttons land at x 120, 320 and
    // 520.
    base->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.6f + 0.2f * i),
        eng::Spawn::create(eng::MoveTo::create(0.2f, {(v.width - 240) * i / 2 + 120, v.height - 950}),
                           eng::RotateBy::create(0.2f, 360), eng::ScaleTo::create(0.2f, 1))));
  }
}

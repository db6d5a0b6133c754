/*
 * Shows one chapter as level buttons on a curved path, with its star chests at the left. build()
 * reads the chapter into _map, makes the scroll area _path, and then draws the chests and the
 * levels, whose touches all go through that area. Dragging changes only a button's height;
 * updateSpriteScaleAndPos() derives its scale, its x and its captions' places from that height.
 * Claiming a chest ends in updateBaoXiang(), which reads _map afresh and redraws the chests but
 * leaves the level buttons as they are.
 */
#include "src/campaign/LevelMapScene.h"

#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/campaign/CampaignGrants.h"
#include "src/campaign/MapPath.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"

using namespace ui;
using core::textf;

namespace {

// Level buttons are tagged upwards from here, 991 for the first and 992 for the second.
// updateSpriteScaleAndPos() passes the tag to campaign::pathX(), so a changed base must be matched
// there.
constexpr int kFirstLevelTag = 991;
// Where the path's offset starts, half its range: a drag of a whole chapter
// either way stays inside, and the float steps stay exact.
constexpr float kPathOrigin = 4096;
constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

// clang-format off
const Element kFrame[] = {
  // key     parent  look                                 at                           anchor       depth button
  {"back",   "root", pic("fubendi.png"),                  {kHalf, kHalf},              kCentre,     1},
  {"title",  "root", outlined(36, kYellow, {0, 0, 0}, 3), {px(10), fromEnd(100)},      kLeftMiddle, 10},
  {"home",   "root", pic("fanhuibtn1.png"),               {fromEnd(60), fromEnd(120)}, kCentre,     10, "fanhuibutton"},
};

// The chapter's stars at the top left, the chests in a column under them.
const Element kStarPanel[] = {
  {"plate",  "root", pic("jingfubenmoback.png"),          {px(10), fromEnd(150)},      kLeftMiddle, 10},
  {"star",   "root", pic("shenglixingxing.png"),          {px(40), fromEnd(150)},      kCentre,     11},
  {"stars",  "root", outlined(26, kYellow, {0, 0, 0}, 2), {px(70), fromEnd(150)},      kLeftMiddle, 11, "chapterstars"},
  {"chests", "root", kGroup,                              {px(60), fromEnd(220)},      kCentre,     10},
};
// A chest's star and the stars it needs below its left side; the arrow
// between a chest and the one above it on the main line.
const Element kChestNeed[] = {
  {"mark",   "root", pic("shenglixingxing.png"),          {px(10), px(-10)},           kCentre,     0},
  {"need",   "root", outlined(26, kYellow, {0, 0, 0}, 2), {px(35), px(-15)},           kLeftMiddle, 0},
};
const Element kChestArrow[] = {
  {"arrow",  "root", pic("guanqiajiantou.png"),           {kHalf, Coord{1, 10}},       kCentre,     0},
};
// clang-format on
constexpr float kChestStep = 130;     // between the chests' centres
constexpr float kStarWidth = 40;
// A level's stars stand side by side over its middle; its sweep button
// stands above its foot.
constexpr float kLevelStarStep = 40;
constexpr float kSweepAboveFoot = 60;

// Scales evenly, so the height follows the width: a picture 80 wide asked for 40 gets scale 0.5. A
// node without width keeps its scale, which avoids a division by zero.
void scaleToWidth(eng::Node* node, float width) {
  const float w = node->getContentSize().width;
  if (w > 0) node->setScale(width / w);
}

eng::Sprite* star(float width) {
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("shenglixingxing.png");
  scaleToWidth(s, width);
  return s;
}

// The format takes one integer, and frames are numbered from 1 to frames inclusive. The level
// marker's 84 frames at 0.04 s make a loop of 3.36 s.
eng::Action* forever(const char* format, int frames, float delay) {
  std::vector<std::string> names;
  for (int i = 1; i <= frames; ++i) names.push_back(textf(format, i));
  eng::Animation* animation = eng::Animation::createWithFrameNames(names, delay);
  animation->setRestoreOriginalFrame(false);
  return eng::RepeatForever::create(eng::Animate::create(animation));
}

}  // namespace

// Writing the level type to g_currentfubentype makes the hub open on this line's tab when the
// player goes back. The chapter is settled here because build() loads the map from it.
bool LevelMapScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  g_currentchapter = GameDataHelper::campaignChapterShown(g_currentchapter);
  g_currentfubentype = _levelType;
  observe(Notify::kStartLevelTiaoZhan, [this](const eng::Value*) { go::battleLayer(this); });
  return true;
}

// _path has to exist before updateBaoXiang() and buildLevel(), as both register their buttons with
// it. Clearing _chestPanel makes updateBaoXiang() create a new panel under the present root.
void LevelMapScene::build() {
  _map = GameDataHelper::getChapterMap(_levelType, g_currentchapter, playerId());
  _levels.clear();
  _chestPanel = nullptr;
  // A drag anywhere, on a button too, moves the path: the area's offset
  // stands for how far, and the buttons follow it along their curve.  The
  // path has no ends of its own, so the range is wider than any chapter;
  // and the buttons that have left the screen still take a touch, as the
  // area reaches as far beyond the screen as the range does.
  const eng::Size v = visibleSize();
  _path = ScrollArea::create(*this, {-kPathOrigin, -kPathOrigin, v.width + 2 * kPathOrigin, v.height + 2 * kPathOrigin});
  _path->setLimit(2 * kPathOrigin);
  _path->scrollTo(kPathOrigin);
  // The scroll callback gets the whole offset, while dragBy() wants the change since the last
  // call: going from 4096 to 4110 moves the buttons by 14. Starting from the same origin as the
  // area keeps the first drag from jumping.
  _pathOffset = kPathOrigin;
  _path->setOnScrolled([this](float offset) {
    dragBy(offset - _pathOffset);
    _pathOffset = offset;
  });
  root()->addChild(_path, 0);
  Laid n = lay(root(), kFrame, v);
  n.text("title", textf(style().title, _map.chapter, _map.name.c_str()));
  _path->button(n["home"], [] { go::jiangHuScene(); });
  addBars(*this, BottomPage::Campaign);
  updateBaoXiang();
  for (int i = 0; i < static_cast<int>(_map.levels.size()); ++i) buildLevel(i);
}

// Builds the button of level i, counted from 0, with its captions, stars and either the marker or
// the sweep button. The handlers capture i and not level, because updateBaoXiang() assigns a new
// _map and a reference into the old one could not be relied on.
void LevelMapScene::buildLevel(int i) {
  const GameDataHelper::MapLevel& level = _map.levels[i];
  const Style& st = style();
  eng::Sprite* button = levelButton(level);
  button->setName("guankaicon");
  button->setTag(kFirstLevelTag + i);
  const int e = _map.line.levelsPerChapter;
  // Turns the global level number back into a place in this chapter, the reverse of levelNumber():
  // with 5 levels per chapter, level 12 in chapter 3 gives 12 - 10 = 2. Without the sweep flag it
  // is 0.
  const int swept = g_levelsaodang ? g_currentlevel - e * (_map.chapter - 1) : 0;
  // Only the height matters here; updateSpriteScaleAndPos() replaces the x further down.
  button->setPosition(visibleSize().width / 2,
                      campaign::levelStartHeight(i, _map.progress, _map.complete, e, swept));
  root()->addChild(button, 2);
  const eng::Size s = button->getContentSize();
  // Style heights count from the picture's top when fromTop is set, otherwise from its foot: -30
  // on a picture 200 high means 170.
  const auto at = [&](float y) { return st.fromTop ? s.height + y : y; };

  eng::Label* name = outlinedLabel(levelName(level), st.nameSize, kYellow, 3);
  name->setName("levelname");
  name->setPosition(s.width / 2, at(st.nameY));
  button->addChild(name, 10);
  eng::Label* attempts = outlinedLabel(
      textf("今日剩余挑战次数:%i/%i", level.totalCount - level.todayCount, level.totalCount), st.attemptsSize,
      {255, 255, 255}, 3);
  attempts->setName("levelattempts");
  attempts->setPosition(s.width / 2, at(st.attemptsY));
  button->addChild(attempts, 10);
  const float starsY = at(st.starsY);
  // The slots are fixed at -40, 0 and +40 from the middle and fill from the left, so a single star
  // stands left of centre.
  for (int k = 0; k < level.stars; ++k) {
    eng::Sprite* st1 = star(st.starWidth);
    st1->setName("levelstar");
    st1->setPosition(s.width / 2 + kLevelStarStep * static_cast<float>(k - 1), starsY);
    button->addChild(st1);
  }
  // The next level to play shows the marker and no sweep button, even if it is sweepable.
  if (level.next) {
    eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName("guankadao1.png");
    marker->setName("levelmarker");
    marker->setScale(st.markerScale);
    marker->setPosition(s.width / 2, at(st.markerY));
    marker->runAction(forever("guankadao%i.png", 84, 0.04f));
    button->addChild(marker);
  } else if (level.sweepable) {
    eng::Sprite* sweep = goldButton(level.exhausted ? "saodangshicibuttonbuzu" : "saodangshicibutton", "扫荡十次");
    sweep->setTag(i + 1);
    sweep->setScale(st.sweepScale);
    sweep->setPosition(s.width / 2, kSweepAboveFoot);
    button->addChild(sweep, 10);
    if (level.exhausted) {
      _path->button(sweep, [] { alert("今日剩余挑战次数不足"); });
    } else {
      _path->button(sweep, [this, i] { tenSweep(i + 1); });
    }
  }
  // Needs the tag and both captions in place, since the x comes from the tag and
  // keepCaptionsClear() finds the captions by name.
  updateSpriteScaleAndPos(button);
  // Locked is tested before exhausted, so a level that is both shows the locked look and message.
  if (level.locked) {
    lockLook(button);
    button->setName("guankaicondisable");
    _path->button(button, [] { alert("前置关卡未通关"); });
  } else if (level.exhausted) {
    button->setName("guankaiconcishubuzu");
    _path->button(button, [] { alert("今日剩余挑战次数不足"); });
  } else {
    _path->button(button, [this, i] { openLevel(i + 1); });
  }
  _levels.push_back(button);
}

// The scale comes first because pathX() takes it, and the captions come last because they are
// measured through the button's finished transform.
void LevelMapScene::updateSpriteScaleAndPos(eng::Node* button) const {
  const float k = campaign::pathScale(button->getPositionY(), style().peak);
  button->setScale(k);
  button->setPositionX(campaign::pathX(visibleSize().width, button->getTag(), k));
  keepCaptionsClear(button);
}

void LevelMapScene::keepCaptionsClear(eng::Node* button) const {
  // A level near the left edge would put its name and attempts under the
  // chest column: they move just far enough right.  A level going up into
  // the distance would run them into the chapter title: they show again as
  // it comes down.  Both hold on any art.
  constexpr float kColumnRight = 116, kBelowTitle = 172;
  const Style& st = style();
  const eng::Size s = button->getContentSize();
  const float k = button->getScaleX();
  // The shift below divides by the scale, so a button shrunk to nothing is left alone.
  if (k <= 0) return;
  const float top = visibleSize().height - kBelowTitle;
  bool clear = true;
  std::vector<eng::Node*> captions;
  for (const auto& [name, y] : {std::pair{"levelname", st.nameY}, std::pair{"levelattempts", st.attemptsY}}) {
    eng::Node* caption = button->getChildByName(name);
    if (!caption) continue;
    // Starts from the style's place on each call, not from where the caption stands now; otherwise
    // the shifts would add up during a drag.
    eng::Vec2 at(s.width / 2, st.fromTop ? s.height + y : y);
    const eng::Vec2 world = button->getNodeToWorldTransform().apply(at);
    const eng::Size c = caption->getContentSize();
    const float left = world.x - c.width * k / 2;
    // The gap is in screen units and the caption's place in the button's own, hence the division:
    // a left edge at 100 with scale 0.5 lacks 16 and moves 32.
    if (left < kColumnRight) at.x += (kColumnRight - left) / k;
    caption->setPosition(at);
    clear = clear && world.y + c.height * k / 2 <= top;
    captions.push_back(caption);
  }
  // Shown or hidden together: one caption too high hides both.
  for (eng::Node* caption : captions) caption->setVisible(clear);
}

void LevelMapScene::dragBy(float dy) {
  for (eng::Node* button : _levels) {
    button->setPositionY(button->getPositionY() + dy);
    updateSpriteScaleAndPos(button);
  }
}

// Takes the place in the chapter counted from 1, as tenSweep() does; buildLevel() passes i + 1.
void LevelMapScene::openLevel(int indexInChapter) {
  go::startLevelGameLayer(this, go::Fight{_levelType, _map.chapter, levelNumber(indexInChapter)});
}

// Numbers run on across chapters: with 5 levels per chapter, the second level of chapter 3 is 5 *
// 2 + 2 = 12.
int LevelMapScene::levelNumber(int indexInChapter) const {
  return _map.line.levelsPerChapter * (_map.chapter - 1) + indexInChapter;
}

// Passes -6 to playerGetTiLi() and goes straight to the battle layer, without the start layer that
// openLevel() opens first.
void LevelMapScene::guidedFight() {
  GameDataHelper::playerGetTiLi(-6, playerId());
  if (soundOn()) SoundHelper::playKaiZhanSound();
  go::battleLayer(this);
}

void LevelMapScene::tenSweep(int indexInChapter) {
  const go::Fight fight{_levelType, _map.chapter, levelNumber(indexInChapter)};
  const GameDataHelper::SweepGate gate = GameDataHelper::tenSweepGate(_levelType, fight.level, playerId());
  switch (gate.kind) {
    case GameDataHelper::SweepGate::Kind::NoAttempts: alert("今日剩余挑战次数不足"); return;
    case GameDataHelper::SweepGate::Kind::Allowed:
      go::sweepResultLayer(this, fight, sweepKind(), 3);
      return;
    case GameDataHelper::SweepGate::Kind::VipTooLow:
      // A negative lowestVip means there is no level to name, so the text without a number is
      // used. The VIP layer follows half a second after the alert.
      alert(gate.lowestVip >= 0 ? textf(sweepVipText(), gate.lowestVip) : std::string(sweepNoVipText()));
      after(0.5f, [this] { go::vipTeQuanLayer(this); });
      return;
  }
}

// Draws the chest column from fresh data, for build() and again after each claim. The panel node
// is kept and only its children are replaced, so repeated calls do not pile up panels.
void LevelMapScene::updateBaoXiang() {
  if (_chestPanel) {
    _chestPanel->removeAllChildren();
  } else {
    _chestPanel = eng::Node::create();
    root()->addChild(_chestPanel, 10);
  }
  // Reads the chapter from _map and not from g_currentchapter, so a redraw stays on the chapter
  // this screen opened.
  _map = GameDataHelper::getChapterMap(_levelType, _map.chapter, playerId());
  Laid n = lay(_chestPanel, kStarPanel, visibleSize());
  scaleToWidth(n["star"], kStarWidth);
  n.text("stars", textf("%i/%i", _map.stars, _map.line.chapterStars));
  const eng::Size v = visibleSize();
  const eng::Vec2 first = n["chests"]->getPosition();
  for (size_t j = 0; j < _map.chests.size(); ++j) {
    const GameDataHelper::MapChest& c = _map.chests[j];
    eng::Sprite* chest = eng::Sprite::createWithSpriteFrameName(textf("baoxiang%iclose.png", c.rank));
    chest->setTag(c.id);
    chest->setPosition(first.x, first.y - kChestStep * static_cast<float>(j));
    _chestPanel->addChild(chest, 10);
    Laid marks = lay(chest, kChestNeed, v);
    scaleToWidth(marks["mark"], kStarWidth);
    marks.text("need", textf("%i", c.threshold));
    if (_map.line.levelType != LevelType::Elite) {
      layMore(marks, kChestArrow, v);
      // The arrow points between a chest and the one above it; the first has none above, so its
      // arrow is scaled away.
      if (j == 0) marks["arrow"]->setScale(0);
    }
    switch (c.state) {
      case GameDataHelper::MapChest::State::Claimed:
        chest->setSpriteFrame(textf("baoxiang%iopen.png", c.rank));
        chest->setName("baoxiangyilingqu");
        _path->button(chest, [] { alert("奖励已经领取"); });
        break;
      case GameDataHelper::MapChest::State::Claimable: {
        chest->setSpriteFrame(textf("baoxiang%ishine.png", c.rank));
        chest->setName("baoxianglingqu");
        // The id is copied because c refers into _map, which the claim's own redraw replaces.
        _path->button(chest, [this, id = c.id] { showBaoXiangJiangLi(id); });
        eng::Sprite* halo = eng::Sprite::createWithSpriteFrameName("shengliguangquan.png");
        halo->setName("chesthalo");
        halo->setScale(0.5f);
        halo->setPosition(chest->getPosition());
        halo->runAction(eng::RepeatForever::create(eng::RotateBy::create(10.f, 360)));
        // The halo is added to the panel at depth 9, behind the chest at 10, so it turns without
        // turning the chest.
        _chestPanel->addChild(halo, 9);
        break;
      }
      case GameDataHelper::MapChest::State::NotReached:
        chest->setSpriteFrame(textf("baoxiang%iclose.png", c.rank));
        chest->setName("baoxiangweidacheng");
        _path->button(chest, [] { alert("获得星数不足，不能领取"); });
        break;
    }
  }
}

// anyStars goes on to the claim and also silences the notice for a chest already claimed. No case
// returns early, so the column is redrawn after failures too.
void LevelMapScene::showBaoXiangJiangLi(int chestId, bool anyStars) {
  const GameDataHelper::ChestOutcome out = GameDataHelper::claimChapterChest(_levelType, chestId, playerId(), anyStars);
  switch (out.result) {
    case GameDataHelper::StarChestClaim::Claimed:
      if (!out.grants.empty()) go::getBonusLayer(this, campaign::bonusRecords(out.grants));
      // Tested apart from the grants, so the cap notice can appear with the bonus layer or without
      // it.
      if (out.capped) alert(ResourceKind::kYuanbaoCapNotice);
      break;
    case GameDataHelper::StarChestClaim::AlreadyClaimed:
      // The guide's chest, claimed before a restart of its guide: just redraw.
      if (!anyStars) alert("奖励已经领取");
      break;
    case GameDataHelper::StarChestClaim::NotEnoughStars: alert("获得星数不足，不能领取"); break;
    case GameDataHelper::StarChestClaim::NoSuchChest: break;
    case GameDataHelper::StarChestClaim::NotSaved: alertNotSaved("领取未能保存，请再试一次"); break;
  }
  updateBaoXiang();
}

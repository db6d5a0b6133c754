// The hero screen's frame: the rebuild, the header, the attribute panel, the
// behaviours the tabs share, the list refreshes and the guide's steps.
#include "src/heroes/XiaKeDetailScene.h"

#include <memory>

#include "src/heroes/XiaKeEquipmentPart.h"
#include "src/heroes/XiaKeFortunePart.h"
#include "src/heroes/XiaKeGradePart.h"
#include "src/heroes/XiaKeLevelPart.h"
#include "src/heroes/XiaKePart.h"
#include "src/heroes/XiaKeSkillPart.h"
#include "src/heroes/XiaKeStarPart.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/EquipmentRules.h"
#include "src/heroes/HeroDisplay.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideSteps.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TextColours.h"

using namespace ui;
using core::textf;

// The hero the whole screen is about. Taps read it when they happen, not when the button was
// built, so changing it without a rebuild would make the buttons act on a hero other than the one
// drawn.
int currentcardid = 0;

void resetXiaKeDetailArguments() {
  currentcardid = 0;
}

namespace {

// buildTabBar looks captions up by tab constant, from kLevel to kFortune, so their order must
// follow those constants.
const char* const kTabCaptions[7] = {"", "升级", "升品", "升星", "技能", "装备", "奇缘"};

// One advanced attribute. The key serves twice: it finds the value in the hero's data and, after
// "xiakeattr", becomes the name of the value's label.
struct Advanced {
  const char* caption;
  const char* key;
  const char* format;
};
// Seven entries for a board of eight cells; buildAttributePanel makes the eighth, the aptitude,
// from _hero and must not index this table for it.
const Advanced kAdvanced[7] = {{"穿透：", "actlv", "%i"},          {"免伤：", "deflv", "%i"},
                               {"暴击率：", "hit", "%i%%"},         {"暴击倍数：", "hitdouble", "%i%%"},
                               {"银两掉落：", "caiyun", "%i%%"},    {"元宝掉率：", "qiyuan", "%i%%"},
                               {"门派经验：", "menpaijingyan", "%i%%"}};

using colour::kBlack;
using colour::kWhite;

// clang-format off
// Above every tab: the rule under the tab row and the hero's name plate.
const Element kTitle[] = {
  // key          parent  look                                   at                        anchor   depth
  {"titlerule",   "root", pic("fubenfengexian.png"),             {kHalf, fromEnd(190)},    kCentre, 4},
  {"nameplate",   "root", pic("renmingbiaotidi.png"),            {kHalf, fromEnd(215)},    kCentre, 5},
  {"xiakename",   "root", outlined(28, kWhite, kBlack, 3),       {kHalf, fromEnd(215)},    kCentre, 6},
};

// The power plate under the hero's picture, over every tab but the skills.
const Element kPower[] = {
  // key           parent  look                                      at                          anchor       depth
  {"powerplate",   "root", pic("zhanlidi.png"),                      {kHalf,   fromEnd(600)},    kCentre,     3},
  {"powerback",    "root", pic("kapaizhanlidi.png"),                 {kHalf,   fromEnd(620)},    kCentre,     4},
  {"powercaption", "root", pic("zhanlizi.png"),                      {px(200), fromEnd(600)},    kLeftMiddle, 5},
  {"xiakepower",   "root", outlined(30, {242, 255, 29}, kBlack, 3),  {px(280), fromEnd(600)},    kLeftMiddle, 5},
};

// The attribute boards: the basic three with their icons on the left, the
// advanced pairs (placed in code, two to a line) on the right.
const Element kPanel[] = {
  // key            parent      look                                              at                            anchor   depth button
  {"panelrule",     "root",     pic("daojufengexian.png"),                        {kHalf, fromEnd(640)},        kCentre, 2},
  {"basic",         "root",     pic("shuxingkuangdi.png"),                        {frac(0.25f), fromEnd(945)},  kCentre, 2, "xiakeattrboard"},
  {"basictitle",    "basic",    outlined(30, kWhite, kBlack, 3, "基础属性"),      {kHalf, fromEnd(15)},         kCentre, 2},
  {"advanced",      "root",     pic("shuxingkuangdi.png"),                        {frac(0.75f), fromEnd(945)},  kCentre, 2, "xiakeattrboard"},
  {"advancedtitle", "advanced", outlined(30, kWhite, kBlack, 3, "高级属性"),      {kHalf, fromEnd(15)},         kCentre, 2},
  {"hpicon",        "basic",    pic("shengmingli.png"),                           {px(60),  fromEnd(50)},       kCentre, 2},
  {"xiakeattrhp",   "basic",    text(24),                                         {px(180), fromEnd(55)},       kCentre, 2},
  {"acticon",       "basic",    pic("gongjili.png"),                              {px(60),  fromEnd(90)},       kCentre, 2},
  {"xiakeattract",  "basic",    text(24),                                         {px(180), fromEnd(95)},       kCentre, 2},
  {"deficon",       "basic",    pic("fangyuli.png"),                              {px(60),  fromEnd(130)},      kCentre, 2},
  {"xiakeattrdef",  "basic",    text(24),                                         {px(180), fromEnd(135)},      kCentre, 2},
};

// Where the pieces made in code go: pictures known only now, repeated ones
// (their first), the tab row, and the points the hero jumps and flashes at.
const Element kPlaces[] = {
  // key          parent      look    at                          anchor       depth button
  {"back",        "root",     kGroup, {kHalf,   kHalf},           kCentre,     1},
  {"tabs",        "root",     kGroup, {px(60),  fromEnd(160)},    kCentre,     5},
  {"image",       "root",     kGroup, {kHalf,   fromEnd(420)},    kCentre,     2, "xiakeimage"},
  {"jumpfrom",    "root",     kGroup, {px(0),   fromEnd(620)},    kCentre,     2},
  {"flash",       "root",     kGroup, {kHalf,   fromEnd(690)},    kCentre,     2},
  {"class",       "root",     kGroup, {px(200), fromEnd(340)},    kCentre,     4},
  {"star",        "root",     kGroup, {px(100), fromEnd(300)},    kCentre,     4, "xiakestar"},
  {"cell",        "advanced", kGroup, {px(20),  fromEnd(50)},     kLeftMiddle, 2},
  {"change",      "root",     kGroup, {kHalf,   fromEnd(380)},    kCentre,     0, "changelabel"},
};

// Each further star lower; the advanced pairs across and down, each value
// just after its caption: a five-letter caption and a four-figure value fill
// a column of the board, so the next column's caption starts clear of it.
constexpr eng::Vec2 kStarStep{0, -50};
constexpr eng::Vec2 kCellAcross{145, 0}, kCellDown{0, -30};
constexpr float kValueGap = 2;
constexpr float kCellTextSize = 18;
constexpr eng::Vec2 kChangeStep{0, -40};

// Where each change label flies to: by its attribute on the boards below.
const At kChangeTargets[10] = {
  {frac(0.25f, 20), fromEnd(920)}, {frac(0.25f, 20), fromEnd(960)}, {frac(0.25f, 20), fromEnd(1000)},
  {frac(0.75f),     fromEnd(920)}, {frac(0.75f),     fromEnd(920)}, {frac(0.75f),     fromEnd(950)},
  {frac(0.75f),     fromEnd(950)}, {frac(0.75f),     fromEnd(980)}, {frac(0.75f),     fromEnd(980)},
  {frac(0.75f),     fromEnd(980)},
};
// clang-format on

}  // namespace

// The id is stored before the scene is made, because prepare and build take no argument and read
// the global.
eng::Scene* XiaKeDetailScene::createScene(int cardId) {
  currentcardid = cardId;
  return eng::sceneWith<XiaKeDetailScene>();
}

XiaKeDetailScene* XiaKeDetailScene::create() { return eng::createAutoreleased<XiaKeDetailScene>(); }

// Registers one part per tab, then subscribes to the guide and to the two item lists. The parts
// must be in place before the first rebuild, which calls them without a null check. The type
// registered under each constant matters too, since the accessors further down cast to it
// unchecked.
bool XiaKeDetailScene::prepare() {
  _parts.add(kLevel, std::make_unique<XiaKeLevelPart>(*this));
  _parts.add(kFortune, std::make_unique<XiaKeFortunePart>(*this));
  _parts.add(kSkills, std::make_unique<XiaKeSkillPart>(*this));
  _parts.add(kGrade, std::make_unique<XiaKeGradePart>(*this));
  _parts.add(kStar, std::make_unique<XiaKeStarPart>(*this));
  _parts.add(kEquipment, std::make_unique<XiaKeEquipmentPart>(*this));
  SoundHelper::playScreenTrack(soundOn(), 2);
  if (soundOn()) SoundHelper::playXiaKeSound(currentcardid);
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) { guideTapped(); });
  observe(Notify::kShenQiListClosed, [this](const eng::Value* object) {
    // The message carries its number as text: "3" gives 3, while a missing object or text that is
    // no number gives 0. The part hears of it first, so that the rebuild in afterChange already
    // shows the outcome.
    equipmentPart().listClosed(object ? std::atoi(object->asString().c_str()) : 0);
    afterChange();
  });
  observe(Notify::kQiYuanListClosed, [this](const eng::Value*) {
    static_cast<XiaKeFortunePart*>(_parts.of(kFortune))->listClosed();
    afterChange();
  });
  return true;
}

// Creates the lasting frame once: the scroll area, the tab row, the layers and the bars. Selecting
// the tab at the end fills it. That must stay last, because the selection runs updateTabContent,
// which empties and refills the layers made here.
void XiaKeDetailScene::build() {
  const eng::Size v = visibleSize();
  addSprite(root(), "darkpageback.png", heroes::row(kPlaces, "back"));
  // A touch that no button takes drags the skill list.  The rows slide in
  // from the left, and take a touch on the way: the list reaches a screen's
  // width beyond either side.
  _skillList = ui::ScrollArea::create(*this, {-v.width, 0, 3 * v.width, v.height});
  root()->addChild(_skillList, 2);
  auto layer = [this](int depth) {
    eng::Node* n = eng::Node::create();
    root()->addChild(n, depth);
    return n;
  };
  _scroll = _skillList->content();
  // Cancels the area's own start at -v.width: on a screen 640 wide, -640 + 640 = 0, so a row
  // placed at x 100 appears at 100.
  _scroll->setPositionX(v.width);  // rows in the screen's own coordinates
  // Under the content's own pieces, as the first of them.
  buildTabBar();
  root()->addChild(_tabs, heroes::row(kPlaces, "tabs").depth);
  _content = layer(5);
  _equipment = layer(6);
  _fortune = layer(6);
  // The dialog and the change labels have layers of their own because updateTabContent empties the
  // other ones; in these two, an open dialog or labels in flight outlive a rebuild.
  _pillDialog = layer(600);
  _labels = layer(2000);
  // The line-up strip across the top (under the bottom menu, whose guide overlay
  // must lie above it), this hero marked.
  go::topZhenRongLayer(this, currentcardid);
  addBars(*this, BottomPage::Heroes, TopBar::None);
  // Cleared before the first rebuild, so the values do not pulse merely because the screen opened.
  _attributesChanged = false;
  _tabs->select(_tab);  // the tab's content, the hero jumping in
  // Has to follow the selection, which loads _current. It makes the hero's state on opening the
  // base for the first comparison.
  _previous = _current;
}

// Goes through the tab row instead of setting _tab, so the row's own selection, the jump and the
// rebuild happen just as for a tap.
void XiaKeDetailScene::showTab(int tab) { _tabs->select(tab); }

// The one full redraw, used for tab changes and after every change to the hero. It reloads the
// data, empties the layers, and lets the current tab fill them again. The loading comes first
// because the builders take their figures from _current, _hero and the dots instead of fetching
// them.
void XiaKeDetailScene::updateTabContent() {
  _current = GameDataHelper::getCardDataMap(currentcardid, playerId());
  // Starts as true and is turned off by any dot drawn during the rebuild, through dot, cornerDot
  // or the tab row. If it survives, the strip at the top is told to update.
  _stripRefresh = true;
  freshDots();
  _rebuilding = true;
  for (eng::Node* n : {_content, _scroll, _equipment, _fortune}) n->removeAllChildren();
  _hero = GameDataHelper::getHeroRecord(currentcardid, playerId());
  // Asks each tab again whether it has a dot, so it has to come after freshDots.
  _tabs->refresh();
  if (_tabs->anyDot()) _stripRefresh = false;
  const Laid title = lay(_content, kTitle, visibleSize());
  title.text("xiakename", heroes::heroNameLine(_hero.level, currentcardid, _hero.pinjie));
  title.label("xiakename")->setTextColor(GameDataHelper::getCardNameColorByPinJie(_hero.pinjie));
  // The skill list fills the screen by itself, without picture or attribute boards, and is the one
  // tab that scrolls.
  if (_tab == kSkills) {
    updateSkillTabContent();
  } else {
    // Takes away the scrolling range and the offset a visit to the skills tab may have left;
    // otherwise a drag on another tab could still move the list.
    _skillList->setLimit(0);
    _skillList->scrollTo(0);
    buildHeader();
    buildAttributePanel();
    switch (_tab) {
      case kLevel: levelPart().build(_content); break;
      case kGrade:
      case kStar: _parts.of(_tab)->build(_content); break;
      case kEquipment: updateZhuangBeiContent(); break;
      case kFortune: updateQiYuanContent(); break;  // into its own layer
      default: break;
    }
  }
  _rebuilding = false;
  // Both flags are good for one rebuild. Left standing, the picture would jump in and the values
  // would pulse at every later redraw too.
  _jumpIn = false;
  _attributesChanged = false;
  if (_stripRefresh) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopZhenRong);
}

// Creates the row without selecting anything. Each tab's dot test runs at refresh time and checks
// _dots first, since the row exists before the dots have been read.
void XiaKeDetailScene::buildTabBar() {
  std::vector<ui::Tab> tabs;
  // The dots are read once per rebuild: before the first there are none to show.
  for (int t = kLevel; t <= kFortune; ++t)
    tabs.push_back({t, kTabCaptions[t], [this, t] { return _dots && tabHasDot(t); }});
  // On the skill list, as every button of the screen: a drag from a tab drags the list.
  _tabs = ui::TabRow::create(*this, {"jinengtab3.png", "jinengtab4.png", 100}, std::move(tabs),
                             [this](int tab) {
                               // _tab must be set before the rebuild, which chooses the content by
                               // it. The jump is asked for here, so it belongs to a change of tab
                               // and not to redraws after a raise.
                               _tab = tab;
                               _jumpIn = true;
                               updateTabContent();
                             },
                             [this](eng::Node* b, int, std::function<void()> action) { button(b, std::move(action)); });
  _tabs->setPosition(heroes::point(heroes::row(kPlaces, "tabs").at, visibleSize()));
}

// Tells whether a tab has something to do for the current hero. Skills and equipment look through
// their entries and stop at the first hit, so one is enough; equipment also counts an artifact.
bool XiaKeDetailScene::tabHasDot(int tab) {
  const int card = currentcardid;
  reddots::HeroDots& d = heroDots();
  switch (tab) {
    case kLevel: return d.levelUp(card);
    case kGrade: return d.gradeUp(card);
    case kStar: return d.starUp(card);
    case kSkills:
      for (int n = 1; n <= 7; ++n)
        if (d.skill(card, n)) return true;
      return false;
    case kEquipment: return anyPieceHasDot() || d.item(card, ResourceKind::Artifact);
    case kFortune: return d.fortunes(card);
    default: return false;
  }
}

bool XiaKeDetailScene::anyPieceHasDot() {
  for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s)
    if (heroDots().equipment(currentcardid, s)) return true;
  return false;
}

// Draws picture, class icon and power, and on some tabs the stars and line-up buttons as well. It
// relies on _current for the power and on _hero for the rest, both reloaded by updateTabContent.
void XiaKeDetailScene::buildHeader() {
  const eng::Size v = visibleSize();
  eng::Sprite* image = addSprite(_content, textf("xiakeimage%i.png", currentcardid), heroes::row(kPlaces, "image"));
  image->setTag(currentcardid);
  const eng::Vec2 at = image->getPosition();  // a copy: the jump moves the picture away first
  heroes::jumpIn(image, _jumpIn, at, heroes::point(heroes::row(kPlaces, "jumpfrom").at, v),
                 heroes::point(heroes::row(kPlaces, "flash").at, v), _content);
  button(image, [this] { go::xiaKeDetailLayer(this, currentcardid); });
  addSprite(_content, heroes::classIcon(_hero.cardId), heroes::row(kPlaces, "class"))->setScale(2);
  const Laid n = lay(_content, kPower, v);
  n["powerplate"]->setScale(1.5f);
  n["powerback"]->setScale(1.5f);
  n.text("xiakepower", GameDataHelper::getWanFormatedNumberString(heroes::powerOf(_current)));
  // Stars and line-up buttons belong to the level, grade and star tabs. The comparison depends on
  // those constants being the lowest, so a tab inserted before kStar would get them too.
  if (_tab <= kStar) {
    const Element& first = heroes::row(kPlaces, "star");
    // A hero without stars draws none; with three, they stand 0, 50 and 100 below the first.
    for (int k = 0; k < _hero.starlevel; ++k) {
      eng::Sprite* star = addSprite(_content, "chengkapaixingxing.png", first);
      star->setPosition(heroes::point(first.at, v, kStarStep, k));
      const float w = star->getContentSize().width;
      if (w > 0) star->setScale(40 / w);
    }
    buildLineupButtons();
  }
}

void XiaKeDetailScene::buildAttributePanel() {
  const Laid n = lay(_content, kPanel, visibleSize());
  // Each key is joined to "xiakeattr" to find its label, so the names in kPanel must follow these
  // keys: "act" fills "xiakeattract".
  for (const char* key : {"hp", "act", "def"}) {
    eng::Label* value = n.label(textf("xiakeattr%s", key));
    value->setString(textf("%i", valueOf(_current, key)));
    // The wait of 1.6 s matches the flight of the change labels: 0.1 + 0.1 + 1 + 0.4. The value
    // swells just as its label arrives, so the two timings must be changed together.
    if (_attributesChanged)
      value->runAction(eng::Sequence::create(eng::DelayTime::create(1.6f), eng::ScaleTo::create(0.2f, 1.2f),
                                             eng::ScaleTo::create(0.1f, 1.f)));
  }
  eng::Node* board = n["advanced"];
  // Measured from the board's own size, because the cells are children of the board and not of the
  // screen.
  const eng::Vec2 first = heroes::point(heroes::row(kPlaces, "cell").at, board->getContentSize());
  for (int i = 0; i < 8; ++i) {
    const eng::Vec2 at = first + kCellAcross * static_cast<float>(i % 2) + kCellDown * static_cast<float>(i / 2);
    eng::Label* caption = ui::label(i < 7 ? kAdvanced[i].caption : "资质：", kCellTextSize, {0, 0, 0});
    caption->setAnchorPoint(kLeftMiddle);
    caption->setPosition(at);
    board->addChild(caption, 2);
    const bool aptitude = i == 7;
    eng::Label* value = ui::label(aptitude ? textf("%i", _hero.colourId)
                                           : textf(kAdvanced[i].format, valueOf(_current, kAdvanced[i].key)),
                                  kCellTextSize);
    if (aptitude) value->setTextColor(GameDataHelper::getCardZiZhiColorByColorID(_hero.colourId));
    value->setName(aptitude ? "xiakeattrzizhi" : textf("xiakeattr%s", kAdvanced[i].key));
    value->setAnchorPoint(kLeftMiddle);
    // The value follows the measured caption, so it needs the caption's final text and size: a
    // caption 90 wide starting at 20 puts the value at 20 + 90 + 2 = 112.
    value->setPosition(at + eng::Vec2(caption->getContentSize().width + kValueGap, 0));
    board->addChild(value, 2);
  }
}

XiaKePart::XiaKePart(XiaKeDetailScene& owner) : ui::Part(owner), _owner(owner) {}

// The cast is unchecked and holds because prepare registers an XiaKeLevelPart under kLevel; before
// prepare has run there is no part to return.
XiaKeLevelPart& XiaKeDetailScene::levelPart() const { return *static_cast<XiaKeLevelPart*>(_parts.of(kLevel)); }

XiaKeEquipmentPart& XiaKeDetailScene::equipmentPart() const {
  return *static_cast<XiaKeEquipmentPart*>(_parts.of(kEquipment));
}
// From here on the scene's methods hand over to the part of their tab. They keep one entry point
// for the guide, the rebuild and the buttons, while the work itself lies in the parts.
void XiaKeDetailScene::updateZhuangBeiContent() { equipmentPart().build(_equipment); }
void XiaKeDetailScene::yijianshengjiZhuangBei() { equipmentPart().enhanceAll(); }
// The guided flag is passed on unchanged, so the part can tell a raise made by the guide from a
// tap.
void XiaKeDetailScene::xiakeShengPin(bool guided) { static_cast<XiaKeGradePart*>(_parts.of(kGrade))->raise(guided); }
void XiaKeDetailScene::xiakeShengXing(bool guided) { static_cast<XiaKeStarPart*>(_parts.of(kStar))->raise(guided); }
void XiaKeDetailScene::updateSkillTabContent() { _parts.of(kSkills)->build(_scroll); }
void XiaKeDetailScene::shengjiJiNeng(int slot) { static_cast<XiaKeSkillPart*>(_parts.of(kSkills))->raise(slot); }
void XiaKeDetailScene::updateQiYuanContent() { _parts.of(kFortune)->build(_fortune); }
void XiaKeDetailScene::updateBuyExpDan() { levelPart().showPillDialog(); }
void XiaKeDetailScene::useJingYanDan(int pillLevel) { levelPart().usePill(pillLevel); }
void XiaKeDetailScene::maxLevelUp() { levelPart().maxLevelUp(); }
void XiaKeDetailScene::levelButtonTapped(bool max, int pillLevel) { levelPart().tapped(max, pillLevel); }

// Buttons are registered with the scroll area and not on their own, so that a drag which begins on
// a button can still move the list.
eng::Node* XiaKeDetailScene::button(eng::Node* node, std::function<void()> action) {
  return _skillList->button(node, std::move(action));
}

// Adds a sprite at a fixed point and returns it for further changes. Without a name the sprite
// keeps the one it was created with.
eng::Sprite* XiaKeDetailScene::addSprite(eng::Node* parent, const std::string& frame, float x, float y, int depth,
                                         const char* name) {
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
  s->setPosition(x, y);
  if (name) s->setName(name);
  parent->addChild(s, depth);
  return s;
}

// Takes depth, anchor and place from a table row. The name is the row's button name if it has one,
// otherwise its key, so the "image" row gives a sprite called "xiakeimage".
eng::Sprite* XiaKeDetailScene::addSprite(eng::Node* parent, const std::string& frame, const ui::Element& row) {
  const eng::Size own = parent->getContentSize();
  eng::Sprite* s = addSprite(parent, frame, 0, 0, row.depth, row.button ? row.button : row.key);
  s->setAnchorPoint(row.anchor);
  // A parent with a size of its own is the frame of reference; a bare layer node has none, so the
  // whole screen is used instead.
  s->setPosition(heroes::point(row.at, own.width > 0 || own.height > 0 ? own : visibleSize()));
  return s;
}

// Tab code should draw dots through this and not call ui::redDot directly, because a dot also has
// to cancel the strip update of the running rebuild.
void XiaKeDetailScene::dot(eng::Node* on) {
  ui::redDot(on);
  _stripRefresh = false;
}

// Adds the dot beside the board, as a child of the parent, so the board's scale must be worked in
// by hand. A board centred at x 100, 80 wide and scaled by 0.5, gets it at 100 + 20 - 15 = 105.
// This counts from a centre anchor.
void XiaKeDetailScene::cornerDot(eng::Node* parent, eng::Node* board, int depth) {
  const eng::Size bs = board->getContentSize();
  const float sx = board->getScaleX(), sy = board->getScaleY();
  addSprite(parent, "hongdian.png", board->getPositionX() + bs.width * sx / 2 - 15,
            board->getPositionY() + bs.height * sy / 2 - 15, depth, "hongdian");
  _stripRefresh = false;
}

void XiaKeDetailScene::silverShort() {
  alert("银两不足，正在跳转至奇遇立即获取");
  // Taps stay off during the two seconds in which the message shows, so that nothing else is
  // started before the screen changes.
  setTapsEnabled(false);
  after(2.f, [] { go::qiYuScene(QiYuTab::Essentials); });
}

void XiaKeDetailScene::materialSource(int kind, int level) { go::getResourceLayer(this, kind, level, 0); }

// Both bursts play over the hero's picture.
void XiaKeDetailScene::runQiangHuaAni() {
  const eng::Size v = visibleSize();
  heroes::playBurst(this, "openjiangli%i.png", 6, heroes::point(heroes::row(kPlaces, "image").at, v), v.width - 300,
                    Depth::kBars);
}

// Plays the level-up sound itself, unlike runQiangHuaAni, so a caller that also played it would
// sound it twice.
void XiaKeDetailScene::runShengJiAni() {
  if (soundOn()) SoundHelper::playXiaKeLevelUpSound();
  const eng::Size v = visibleSize();
  heroes::playBurst(this, "shengjiani%i.png", 14, heroes::point(heroes::row(kPlaces, "image").at, v), v.width,
                    Depth::kBars);
}

// The common ending of a successful change. The flag must precede the rebuild that uses it up, and
// the labels must follow it, since they need the newly loaded _current.
void XiaKeDetailScene::afterChange() {
  _attributesChanged = true;
  updateTabContent();
  updateCardShuXingChanges();
}

void XiaKeDetailScene::updateCardShuXingChanges() {
  // Drops labels still in flight from an earlier change, so quick raises in a row do not pile up
  // text.
  _labels->removeAllChildren();
  const eng::Size v = visibleSize();
  const auto changes = GameDataHelper::attributeChanges(_previous, _current);
  const Element& first = heroes::row(kPlaces, "change");
  // Ten changes, matched by index with kChangeTargets: each label starts 40 below the one before
  // and flies to the entry of the same number. A different count has to be made in both places.
  for (int i = 0; i < 10; ++i) {
    eng::Label* l = heroes::outlinedLabel(changes[i].text, 32,
                                          changes[i].loss ? eng::Color4B{255, 40, 40, 255} : eng::Color4B{0, 255, 0, 255});
    l->setName(first.button);
    l->setPosition(heroes::point(first.at, v, kChangeStep, i));
    _labels->addChild(l);
    // Swell, rest, flight and shrinking take 1.8 s together, after which the label removes itself,
    // so nothing needs to clean up once the last change has been shown.
    l->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.f),
                                       eng::DelayTime::create(1.f), eng::MoveTo::create(0.4f, heroes::point(kChangeTargets[i], v)),
                                       eng::ScaleTo::create(0.2f, 0.f), eng::RemoveSelf::create()));
  }
  // Moves the base of comparison forward. Without it the next change would show this gain again on
  // top of its own: after +10 and then +5, the second label would say 15.
  _previous = _current;
}

// Carries out the tap for whichever guide step is current, through the same methods the buttons
// use. The tests are separate and each asks the guide anew, after the actions above it have run,
// so the order of these lines matters.
void XiaKeDetailScene::guideTapped() {
  if (guide::isNow(guide::kUseFirstPill)) useJingYanDan(1);
  if (guide::isNow(guide::kOpenGradeTab)) showTab(kGrade);
  if (guide::isNow(guide::kRaiseGrade)) xiakeShengPin(true);
  if (guide::isNow(guide::kOpenEquipmentTab)) showTab(kEquipment);
  if (guide::isNow(guide::kStrengthenAllEquipment)) yijianshengjiZhuangBei();
  if (guide::isNow(guide::kOpenSkillsTab)) showTab(kSkills);
  if (guide::isNow(guide::kRaiseFirstSkill)) shengjiJiNeng(1);
  if (guide::isNow(guide::kOpenStarTab)) showTab(kStar);
  if (guide::isNow(guide::kRaiseStar)) xiakeShengXing(true);
}

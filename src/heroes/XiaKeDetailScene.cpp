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
#include "src/ui/ScrollArea.h"

using namespace ui;
using core::textf;

int currentcardid = 0;

void resetXiaKeDetailArguments() {
  currentcardid = 0;
}

namespace {

const char* const kTabCaptions[7] = {"", "升级", "升品", "升星", "技能", "装备", "奇缘"};

struct Advanced {
  const char* caption;
  const char* key;
  const char* format;
};
const Advanced kAdvanced[7] = {{"穿透：", "actlv", "%i"},          {"免伤：", "deflv", "%i"},
                               {"暴击率：", "hit", "%i%%"},         {"暴击倍数：", "hitdouble", "%i%%"},
                               {"银两掉落：", "caiyun", "%i%%"},    {"元宝掉率：", "qiyuan", "%i%%"},
                               {"门派经验：", "menpaijingyan", "%i%%"}};

struct LabelPath {
  float startY;
  eng::Vec2 target;  // as fractions of the width and offsets from the top
};

// The change labels' flights: from a column in the middle down to the panel.
eng::Vec2 labelTarget(int i, const eng::Size& v) {
  static const float kY[10] = {920, 960, 1000, 920, 920, 950, 950, 980, 980, 980};
  const float x = i < 3 ? v.width / 4 + 20 : 3 * v.width / 4;
  return {x, v.height - kY[i]};
}

}  // namespace

eng::Scene* XiaKeDetailScene::createScene(int cardId) {
  currentcardid = cardId;
  return eng::sceneWith<XiaKeDetailScene>();
}

XiaKeDetailScene* XiaKeDetailScene::create() { return eng::createAutoreleased<XiaKeDetailScene>(); }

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
    equipmentPart().listClosed(object ? std::atoi(object->asString().c_str()) : 0);
    afterChange();
  });
  observe(Notify::kQiYuanListClosed, [this](const eng::Value*) {
    static_cast<XiaKeFortunePart*>(_parts.of(kFortune))->listClosed();
    afterChange();
  });
  return true;
}

void XiaKeDetailScene::build() {
  const eng::Size v = visibleSize();
  addSprite(root(), "darkpageback.png", v.width / 2, v.height / 2, 1);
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
  _scroll->setPositionX(v.width);  // rows in the screen's own coordinates
  // Under the content's own pieces, as the first of them.
  buildTabBar();
  root()->addChild(_tabs, 5);
  _content = layer(5);
  _equipment = layer(6);
  _fortune = layer(6);
  _pillDialog = layer(600);
  _labels = layer(2000);
  // The line-up strip across the top (under the bottom menu, whose guide overlay
  // must lie above it), this hero marked.
  go::topZhenRongLayer(this, currentcardid);
  addBars(*this, BottomPage::Heroes, TopBar::None);
  _attributesChanged = false;
  _tabs->select(_tab);  // the tab's content, the hero jumping in
  _previous = _current;
}

void XiaKeDetailScene::showTab(int tab) { _tabs->select(tab); }

void XiaKeDetailScene::updateTabContent() {
  _current = GameDataHelper::getCardDataMap(currentcardid, playerId());
  _stripRefresh = true;
  freshDots();
  _rebuilding = true;
  for (eng::Node* n : {_content, _scroll, _equipment, _fortune}) n->removeAllChildren();
  _hero = GameDataHelper::getHeroRecord(currentcardid, playerId());
  const eng::Size v = visibleSize();
  _tabs->refresh();
  if (_tabs->anyDot()) _stripRefresh = false;
  addSprite(_content, "fubenfengexian.png", v.width / 2, v.height - 190, 4);
  addSprite(_content, "renmingbiaotidi.png", v.width / 2, v.height - 215, 5);
  eng::Label* name = heroes::outlinedLabel(heroes::heroNameLine(_hero.level, currentcardid, _hero.pinjie), 28,
                                           GameDataHelper::getCardNameColorByPinJie(_hero.pinjie));
  name->setName("xiakename");
  name->setPosition(v.width / 2, v.height - 215);
  _content->addChild(name, 6);
  if (_tab == kSkills) {
    updateSkillTabContent();
  } else {
    _skillList->setLimit(0);
    _skillList->scrollTo(0);
    buildHeader();
    addSprite(_content, "daojufengexian.png", v.width / 2, v.height - 640, 2);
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
  _jumpIn = false;
  _attributesChanged = false;
  if (_stripRefresh) eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopZhenRong);
}

void XiaKeDetailScene::buildTabBar() {
  std::vector<ui::Tab> tabs;
  // The dots are read once per rebuild: before the first there are none to show.
  for (int t = kLevel; t <= kFortune; ++t)
    tabs.push_back({t, kTabCaptions[t], [this, t] { return _dots && tabHasDot(t); }});
  // On the skill list, as every button of the screen: a drag from a tab drags the list.
  _tabs = ui::TabRow::create(*this, {"jinengtab3.png", "jinengtab4.png", 100}, std::move(tabs),
                             [this](int tab) {
                               _tab = tab;
                               _jumpIn = true;
                               updateTabContent();
                             },
                             [this](eng::Node* b, std::function<void()> action) { button(b, std::move(action)); });
  _tabs->setPosition(60, visibleSize().height - 160);
}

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

void XiaKeDetailScene::buildHeader() {
  const eng::Size v = visibleSize();
  eng::Sprite* image = addSprite(_content, textf("xiakeimage%i.png", currentcardid), v.width / 2, v.height - 420, 2,
                                 "xiakeimage");
  image->setTag(currentcardid);
  heroes::jumpIn(image, _jumpIn, {v.width / 2, v.height - 420}, {0, v.height - 620}, {v.width / 2, v.height - 690},
                 _content);
  button(image, [this] { go::xiaKeDetailLayer(this, currentcardid); });
  addSprite(_content, heroes::classIcon(_hero.cardId), 200, v.height - 340, 4)->setScale(2);
  const float plateY = v.height - 600;
  addSprite(_content, "zhanlidi.png", v.width / 2, plateY, 3)->setScale(1.5f);
  addSprite(_content, "kapaizhanlidi.png", v.width / 2, v.height - 620, 4)->setScale(1.5f);
  eng::Sprite* caption = addSprite(_content, "zhanlizi.png", 200, plateY, 5);
  caption->setAnchorPoint(kLeftMiddle);
  eng::Label* power = heroes::outlinedLabel(GameDataHelper::getWanFormatedNumberString(heroes::powerOf(_current)), 30,
                                            {242, 255, 29, 255});
  power->setName("xiakepower");
  power->setAnchorPoint(kLeftMiddle);
  power->setPosition(280, plateY);
  _content->addChild(power, 5);
  if (_tab <= kStar) {
    for (int k = 0; k < _hero.starlevel; ++k) {
      eng::Sprite* star = addSprite(_content, "chengkapaixingxing.png", 100, v.height - 300 - 50.f * k, 4, "xiakestar");
      const float w = star->getContentSize().width;
      if (w > 0) star->setScale(40 / w);
    }
    buildLineupButtons(plateY);
  }
}

void XiaKeDetailScene::buildAttributePanel() {
  const eng::Size v = visibleSize();
  const char* titles[2] = {"基础属性", "高级属性"};
  eng::Sprite* boards[2];
  for (int b = 0; b < 2; ++b) {
    boards[b] = addSprite(_content, "shuxingkuangdi.png", (1 + 2 * b) * v.width / 4, v.height - 945, 2, "xiakeattrboard");
    const eng::Size bs = boards[b]->getContentSize();
    eng::Label* t = heroes::outlinedLabel(titles[b], 30, {255, 255, 255, 255});
    t->setPosition(bs.width / 2, bs.height - 15);
    boards[b]->addChild(t, 2);
  }
  const eng::Size bs = boards[0]->getContentSize();
  const char* icons[3] = {"shengmingli.png", "gongjili.png", "fangyuli.png"};
  const char* keys[3] = {"hp", "act", "def"};
  const float ys[3] = {50, 90, 130};
  for (int r = 0; r < 3; ++r) {
    addSprite(boards[0], icons[r], 60, bs.height - ys[r], 2);
    eng::Label* value = ui::label(textf("%i", valueOf(_current, keys[r])), 24);
    value->setName(textf("xiakeattr%s", keys[r]));
    value->setPosition(180, bs.height - ys[r] - 5);
    boards[0]->addChild(value, 2);
    if (_attributesChanged)
      value->runAction(eng::Sequence::create(eng::DelayTime::create(1.6f), eng::ScaleTo::create(0.2f, 1.2f),
                                             eng::ScaleTo::create(0.1f, 1.f)));
  }
  const eng::Size as = boards[1]->getContentSize();
  for (int n = 0; n < 8; ++n) {
    const float x = 20 + 130.f * (n % 2), y = as.height - 50 - 30.f * (n / 2);
    eng::Label* caption = ui::label(n < 7 ? kAdvanced[n].caption : "资质：", 20, {0, 0, 0});
    caption->setAnchorPoint(kLeftMiddle);
    caption->setPosition(x, y);
    boards[1]->addChild(caption, 2);
    const bool aptitude = n == 7;
    eng::Label* value = ui::label(aptitude ? textf("%i", _hero.colourId)
                                           : textf(kAdvanced[n].format, valueOf(_current, kAdvanced[n].key)),
                                  20);
    if (aptitude) value->setTextColor(GameDataHelper::getCardZiZhiColorByColorID(_hero.colourId));
    value->setName(aptitude ? "xiakeattrzizhi" : textf("xiakeattr%s", kAdvanced[n].key));
    value->setAnchorPoint(kLeftMiddle);
    value->setPosition(x + 100, y);
    boards[1]->addChild(value, 2);
  }
}

XiaKePart::XiaKePart(XiaKeDetailScene& owner) : ui::Part(owner), _owner(owner) {}

XiaKeLevelPart& XiaKeDetailScene::levelPart() const { return *static_cast<XiaKeLevelPart*>(_parts.of(kLevel)); }

XiaKeEquipmentPart& XiaKeDetailScene::equipmentPart() const {
  return *static_cast<XiaKeEquipmentPart*>(_parts.of(kEquipment));
}
void XiaKeDetailScene::updateZhuangBeiContent() { equipmentPart().build(_equipment); }
void XiaKeDetailScene::yijianshengjiZhuangBei() { equipmentPart().enhanceAll(); }
void XiaKeDetailScene::xiakeShengPin(bool guided) { static_cast<XiaKeGradePart*>(_parts.of(kGrade))->raise(guided); }
void XiaKeDetailScene::xiakeShengXing(bool guided) { static_cast<XiaKeStarPart*>(_parts.of(kStar))->raise(guided); }
void XiaKeDetailScene::updateSkillTabContent() { _parts.of(kSkills)->build(_scroll); }
void XiaKeDetailScene::shengjiJiNeng(int slot) { static_cast<XiaKeSkillPart*>(_parts.of(kSkills))->raise(slot); }
void XiaKeDetailScene::updateQiYuanContent() { _parts.of(kFortune)->build(_fortune); }
void XiaKeDetailScene::updateBuyExpDan() { levelPart().showPillDialog(); }
void XiaKeDetailScene::useJingYanDan(int pillLevel) { levelPart().usePill(pillLevel); }
void XiaKeDetailScene::maxLevelUp() { levelPart().maxLevelUp(); }
void XiaKeDetailScene::levelButtonTapped(bool max, int pillLevel) { levelPart().tapped(max, pillLevel); }

eng::Node* XiaKeDetailScene::button(eng::Node* node, std::function<void()> action) {
  return _skillList->button(node, std::move(action));
}

eng::Sprite* XiaKeDetailScene::addSprite(eng::Node* parent, const std::string& frame, float x, float y, int depth,
                                         const char* name) {
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
  s->setPosition(x, y);
  if (name) s->setName(name);
  parent->addChild(s, depth);
  return s;
}

void XiaKeDetailScene::dot(eng::Node* on) {
  heroes::redDot(on);
  _stripRefresh = false;
}

void XiaKeDetailScene::cornerDot(eng::Node* parent, eng::Node* board, int depth) {
  const eng::Size bs = board->getContentSize();
  const float sx = board->getScaleX(), sy = board->getScaleY();
  addSprite(parent, "hongdian.png", board->getPositionX() + bs.width * sx / 2 - 15,
            board->getPositionY() + bs.height * sy / 2 - 15, depth, "hongdian");
  _stripRefresh = false;
}

void XiaKeDetailScene::silverShort() {
  alert("银两不足，正在跳转至奇遇立即获取");
  setTapsEnabled(false);
  after(2.f, [] { go::qiYuScene(QiYuTab::Essentials); });
}

void XiaKeDetailScene::materialSource(int kind, int level) { go::getResourceLayer(this, kind, level, 0); }

void XiaKeDetailScene::runQiangHuaAni() {
  const eng::Size v = visibleSize();
  heroes::playBurst(this, "openjiangli%i.png", 6, {v.width / 2, v.height - 420}, v.width - 300, Depth::kBars);
}

void XiaKeDetailScene::runShengJiAni() {
  if (soundOn()) SoundHelper::playXiaKeLevelUpSound();
  const eng::Size v = visibleSize();
  heroes::playBurst(this, "shengjiani%i.png", 14, {v.width / 2, v.height - 420}, v.width, Depth::kBars);
}

void XiaKeDetailScene::afterChange() {
  _attributesChanged = true;
  updateTabContent();
  updateCardShuXingChanges();
}

void XiaKeDetailScene::updateCardShuXingChanges() {
  _labels->removeAllChildren();
  const eng::Size v = visibleSize();
  const auto changes = GameDataHelper::attributeChanges(_previous, _current);
  for (int i = 0; i < 10; ++i) {
    eng::Label* l = heroes::outlinedLabel(changes[i].text, 32,
                                          changes[i].loss ? eng::Color4B{255, 40, 40, 255} : eng::Color4B{0, 255, 0, 255});
    l->setName("changelabel");
    l->setPosition(v.width / 2, v.height - 380 - 40.f * i);
    _labels->addChild(l);
    l->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.f),
                                       eng::DelayTime::create(1.f), eng::MoveTo::create(0.4f, labelTarget(i, v)),
                                       eng::ScaleTo::create(0.2f, 0.f), eng::RemoveSelf::create()));
  }
  _previous = _current;
}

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

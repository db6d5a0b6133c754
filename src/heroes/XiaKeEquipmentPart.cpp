// The equipment tab: four pieces, the artifact and manual slots, and the
// detail area of the selected one.
#include "src/heroes/XiaKeEquipmentPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/EquipmentRules.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/GradeGems.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;

namespace {

const char* pieceBand(int grade) {
  if (grade <= 0) return "";
  if (grade <= 2) return "lv";
  if (grade <= 5) return "lan";
  if (grade <= 9) return "zi";
  if (grade <= 14) return "cheng";
  return "hong";
}

const char* const kScrollIcons[11] = {"", "", "", "", "", "", "", "", "shengjiejuanzhou1.png", "shengjiejuanzhou2.png",
                                      "shengjiejuanzhou3.png"};
const char* const kGemIcons[8] = {"", "", "", "", "", "shengjiebaoshi1.png", "shengjiebaoshi2.png", "shengjiebaoshi3.png"};

void select(eng::Node* parent, eng::Sprite* board, int depth) {
  board->setScale(1.1f);
  eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
  frame->setPosition(board->getPosition());
  const float w = frame->getContentSize().width;
  if (w > 0) frame->setScale((board->getContentSize().width + 30) / w);
  parent->addChild(frame, depth);
}

}  // namespace

void XiaKeEquipmentPart::listClosed(int kind) {
  if (kind == GameDataHelper::kArtifactKind || kind == GameDataHelper::kManualKind) {
    _piece = kind;
    _wornPage = 7;
  }
}

void XiaKeEquipmentPart::build(eng::Node* into) {
  _into = into;
  into->removeAllChildren();
  _owner.freshDots();
  wornSlots();
  pieces();
  if (_piece == GameDataHelper::kArtifactKind || _piece == GameDataHelper::kManualKind) {
    wornDetail();
  } else {
    pieceDetail();
  }
}

void XiaKeEquipmentPart::pieces() {
  const eng::Size v = _owner.visibleSize();
  const eng::Vec2 at[5] = {{}, {100, v.height - 320}, {v.width - 100, v.height - 320}, {100, v.height - 440},
                           {v.width - 100, v.height - 440}};
  for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s) {
    const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(currentcardid, s, _owner.playerId());
    eng::Sprite* board = _owner.addSprite(_into, GameDataHelper::getIconBackBoardFileNameByPinJie(p.grade), at[s].x, at[s].y, 2,
                                   "zhuangbeiicon");
    board->setTag(s);
    const eng::Size bs = board->getContentSize();
    _owner.addSprite(board, std::string(GameDataHelper::equipmentStem(s)) + pieceBand(p.grade) + ".png", bs.width / 2, bs.height / 2, 2);
    eng::Label* level = heroes::outlinedLabel(textf("LV%i", p.level), 20, {0, 255, 0, 255});
    level->setName("zhuangbeilevel");
    level->setPosition(bs.width / 2, 25);
    board->addChild(level, 3);
    if (p.grade > 0) ui::addGradeGems(board, p.grade, bs.width / 2, bs.height - 10, 4);
    if (s == _piece) select(_into, board, 3);
    if (_owner.heroDots().equipment(currentcardid, s)) _owner.cornerDot(_into, board, 4);
    _owner.button(board, [this, s] {
      _piece = s;
      build(_into);
    });
  }
}

void XiaKeEquipmentPart::pieceDetail() {
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(currentcardid, _piece, _owner.playerId());
  const char* tabs[2] = {"强化", "升品"};
  const bool enhanceDot = _owner.heroDots().enhancement(currentcardid, _piece);
  const bool gradeDot = _owner.heroDots().equipmentGradeUp(currentcardid, _piece);
  for (int i = 0; i < 2; ++i) {
    eng::Sprite* tab = _owner.addSprite(_into, _equipmentPage == i + 1 ? "jinengtab1.png" : "jinengtab2.png",
                                 70 + 120.f * i, v.height - 670, 3, "zhuangbeitabbutton");
    tab->setTag(i + 1);
    heroes::caption(tab, tabs[i], 30);
    if (i == 0 ? enhanceDot : gradeDot) _owner.dot(tab);
    _owner.button(tab, [this, i] {
      _equipmentPage = i + 1;
      build(_into);
    });
  }
  _owner.addSprite(_into, "fubenfengexian.png", v.width / 2, v.height - 700, 4);
  eng::Label* stat = heroes::outlinedLabel(textf(GameDataHelper::equipmentStatFormat(_piece), p.stat), 28, {255, 255, 0, 255});
  stat->setName("zhuangbeistat");
  stat->setAnchorPoint(kLeftMiddle);
  stat->setPosition(20, v.height - 725);
  _into->addChild(stat, 2);
  auto withCost = [&](const char* name, const char* caption, float x, int64_t cost, std::function<void()> action) {
    eng::Sprite* b = goldButton(name, caption);
    b->setTag(_piece);
    // Between the stat line and the attribute panel: the button a little
    // smaller, its cost just under it.
    b->setScale(0.8f);
    b->setPosition(x, v.height - 772);
    _into->addChild(b, 5);
    eng::Label* c = ui::label(GameDataHelper::getWanFormatedNumberString(cost), 26);
    c->setName(textf("%scost", name));
    c->setPosition(x, v.height - 772 - b->getContentSize().height * 0.8f / 2 - 18);
    _into->addChild(c, 5);
    _owner.addSprite(_into, "yinbi.png", x - c->getContentSize().width / 2 - 30, c->getPositionY(), 5);
    if (action) _owner.button(b, std::move(action));
    return b;
  };
  auto gated = [this](std::function<void()> action) {
    return [this, action] {
      if (!GameDataHelper::getStatusAccordingToPlayerLevel(GameDataHelper::kEquipmentOpens, _owner.playerId()))
        return ui::Screen::alert("主角6级开放侠客装备强化功能");
      action();
    };
  };
  if (_equipmentPage == 1) {
    int64_t all = 0;
    for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s)
      all += GameDataHelper::getEquipmentPiece(currentcardid, s, _owner.playerId()).costToTarget;
    eng::Sprite* one =
        withCost("zhuangbeishengjibutton", "强化一件", v.width / 4, p.costToTarget, gated([this] { enhanceOne(); }));
    if (enhanceDot) _owner.dot(one);
    eng::Sprite* four = withCost("zhuangbeishengjiyijianbutton", "强化四件", 3 * v.width / 4, all,
                                 gated([this] { enhanceAll(); }));
    if (_owner.anyPieceHasDot()) _owner.dot(four);
    return;
  }
  _materialsReady = p.gradingReady;
  for (int i = 0; i < 2; ++i) {
    const GameDataHelper::Material& m = p.grading[i];
    eng::Sprite* board = _owner.addSprite(_into, GameDataHelper::getIconBackBoardFileNameByPinJie(p.grade + 1), 80 + 130.f * i,
                                   v.height - 800, 2, "zbshengjiecailiaobutton");
    board->setTag(i + 1);
    const eng::Size bs = board->getContentSize();
    _owner.addSprite(board, i == 0 ? kScrollIcons[m.kind] : kGemIcons[m.kind], bs.width / 2, bs.height / 2, 2);
    ui::addGradeGems(board, p.grade + 1, bs.width / 2, bs.height - 10, 4);
    eng::Label* count = heroes::outlinedLabel(textf("%i/%i", m.held, m.needed), 26,
                                              m.shortOf() ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 255, 0, 255});
    count->setName("zbshengjiecailiaocount");
    count->setPosition(bs.width / 2, 20);
    board->addChild(count, 3);
    const int kind = m.kind, grade = p.grade;
    _owner.button(board, [this, kind, grade] {
      if (grade > 19) return ui::Screen::alert("当前装备已升至最高品阶");
      _owner.materialSource(kind, grade + 1);
    });
  }
  eng::Sprite* up = withCost("zhuangbeishengpinbutton", "升品", v.width - 150, p.gradingSilver, nullptr);
  if (gradeDot) _owner.dot(up);
  _owner.button(up, gated([this, up] { gradeSelected(up); }));
}

void XiaKeEquipmentPart::enhanceOne() {
  const GameDataHelper::Enhance e = GameDataHelper::enhanceEquipment(currentcardid, _piece, _owner.playerId());
  switch (e) {
    case GameDataHelper::Enhance::Raised:
      if (_owner.soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      break;
    case GameDataHelper::Enhance::AtHeroLevel: ui::Screen::alert("装备最高等级不能超过侠客等级"); break;
    case GameDataHelper::Enhance::AtGradeLimit: ui::Screen::alert("装备最高等级不能超过装备下一品阶10倍"); break;
    case GameDataHelper::Enhance::NotEnoughSilver: _owner.silverShort(); break;
    default: break;
  }
  _owner.afterChange();
}

void XiaKeEquipmentPart::enhanceAll() {
  switch (GameDataHelper::enhanceAllEquipment(currentcardid, _owner.playerId())) {
    case GameDataHelper::Enhance::Raised:
      if (_owner.soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      _owner.afterChange();
      break;
    case GameDataHelper::Enhance::AllAtTarget: ui::Screen::alert("所有装备皆已升至最高级别"); break;
    case GameDataHelper::Enhance::NotEnoughSilver: _owner.silverShort(); break;
    default: break;
  }
}

void XiaKeEquipmentPart::gradeSelected(eng::Node* button) {
  if (!_materialsReady) return ui::Screen::alert("材料不足，点击材料图标查看获取途径");
  button->setName("zhuangbeishengpinbuttondone");
  switch (GameDataHelper::gradeEquipment(currentcardid, _piece, _owner.playerId())) {
    case GameDataHelper::EquipmentGradeUp::Raised:
      if (_owner.soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      _owner.afterChange();
      break;
    case GameDataHelper::EquipmentGradeUp::MaterialsShort: ui::Screen::alert("材料不足，点击材料图标查看获取途径"); break;
    case GameDataHelper::EquipmentGradeUp::NotEnoughSilver: _owner.silverShort(); break;
    default: break;
  }
}

void XiaKeEquipmentPart::wornSlots() {
  const eng::Size v = _owner.visibleSize();
  for (int kind : {GameDataHelper::kArtifactKind, GameDataHelper::kManualKind}) {
    const bool artifact = kind == GameDataHelper::kArtifactKind;
    const int id = valueOf(_owner._current, artifact ? "shenqiid" : "mijiid");
    const char* stem = artifact ? "shenqi" : "miji";
    const int type = artifact ? ResourceKind::Artifact : ResourceKind::Manual;
    eng::Sprite* board = _owner.addSprite(_into, "baidaojunkuang.png", artifact ? 100 : v.width - 100, v.height - 560, 2);
    const eng::Size bs = board->getContentSize();
    if (id >= 1) {
      const auto [item, level] = GameDataHelper::getWornShenQiMiJi(id);
      eng::Sprite* icon = GameDataHelper::getShenQiMiJiIconImage(item, artifact, true, level, true);
      icon->setPosition(bs.width / 2, bs.height / 2);
      board->addChild(icon, 2);
      board->setName(textf("%siconhas", stem));
      if (_owner.heroDots().itemStarUp(currentcardid, type) || _owner.heroDots().itemSynthesis(type)) _owner.dot(board);
      _owner.button(board, [this, kind] {
        _piece = kind;
        _wornPage = 7;
        build(_into);
      });
    } else {
      if (_piece == kind) {
        _piece = 1;
        _equipmentPage = 1;
      }
      eng::Sprite* plus = _owner.addSprite(board, "daojujia.png", bs.width / 2, bs.height / 2, 2);
      eng::Label* c = heroes::outlinedLabel(artifact ? "神器" : "秘籍", 20, {255, 255, 255, 255});
      c->setPosition(bs.width / 2, 15);
      board->addChild(c, 3);
      // An empty slot offers the equip list only while some item of its
      // kind is worn by no hero; otherwise it says there is none.
      if (_owner.heroDots().freeItem(type)) {
        board->setName(textf("%siconadd", stem));
        _owner.cornerDot(_into, board, 4);
        _owner.button(board, [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 1, currentcardid); });
      } else {
        board->setName(textf("%siconhasnot", stem));
        plus->setColor({128, 128, 128});
        _owner.button(board, [artifact] { ui::Screen::alert(artifact ? "没有可装备的神器" : "没有可装备的秘籍"); });
      }
    }
    if (_piece == kind) select(_into, board, 3);
  }
}

void XiaKeEquipmentPart::wornDetail() {
  const eng::Size v = _owner.visibleSize();
  const bool artifact = _piece == GameDataHelper::kArtifactKind;
  const int id = valueOf(_owner._current, artifact ? "shenqiid" : "mijiid");
  const char* tabs[2] = {"升星", "合成"};
  const int type = artifact ? ResourceKind::Artifact : ResourceKind::Manual;
  const bool starDot = _owner.heroDots().itemStarUp(currentcardid, type);
  const bool mergeDot = _owner.heroDots().itemSynthesis(type);
  for (int i = 0; i < 2; ++i) {
    eng::Sprite* tab = _owner.addSprite(_into, _wornPage == 7 + i ? "jinengtab1.png" : "jinengtab2.png", 70 + 120.f * i,
                                 v.height - 670, 3, "shenqitabbutton");
    tab->setTag(i + 1);
    heroes::caption(tab, tabs[i], 30);
    if (i == 0 ? starDot : mergeDot) _owner.dot(tab);
    _owner.button(tab, [this, i] {
      _wornPage = i == 0 ? 7 : 8;
      build(_into);
    });
  }
  _owner.addSprite(_into, "fubenfengexian.png", v.width / 2, v.height - 700, 4);
  const int kind = _piece;
  auto add = [&](eng::Sprite* b, float x, float y, std::function<void()> action) {
    b->setTag(id);
    b->setPosition(x, y);
    _into->addChild(b, 5);
    _owner.button(b, std::move(action));
    return b;
  };
  if (_wornPage == 8) {
    eng::Sprite* merge = add(goldButton("shenqihechengbutton", artifact ? "合成神器" : "合成秘籍"), v.width / 2,
                             v.height - 790, [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 4, currentcardid); });
    if (mergeDot) _owner.dot(merge);
    return;
  }
  add(goldButton("shenqigenghuanbutton", "更换", 30, "shangzhenbtn.png"), 560, v.height - 740,
      [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 2, currentcardid); });
  add(goldButton("shenqixiexiabutton", "卸下", 30, "shangzhenbtn.png"), 440, v.height - 740, [this, kind] {
    if (GameDataHelper::takeOffShenQiMiJi(kind, currentcardid, _owner.playerId())) _owner.afterChange();
  });
  eng::Sprite* star = add(goldButton("shenqishengxingbutton", "升星"), 500, v.height - 815,
                          [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 3, currentcardid); });
  if (starDot) _owner.dot(star);
  const auto [item, level] = GameDataHelper::getWornShenQiMiJi(id);
  eng::Sprite* icon = GameDataHelper::getShenQiMiJiIconImage(item, artifact, false, level, true);
  icon->setPosition(70, v.height - 780);
  _into->addChild(icon, 5);
  CSVHelper* table = artifact ? g_shenqicsvhelper : g_mijicsvhelper;
  const eng::Color4B colour = GameDataHelper::getZhuangBeiMiJiNameColor(table->getIntDataByIDandTitle(item, "Color"));
  eng::Label* name = ui::label(table->getDataByIDandTitle(item, "Name"), 30);
  name->setTextColor(colour);
  name->setName("shenqiname");
  name->setAnchorPoint(kLeftMiddle);
  name->setPosition(140, v.height - 740);
  _into->addChild(name, 5);
  std::vector<std::string> lines;
  if (artifact) {
    lines = GameDataHelper::getZhuangBeiDescription(item, level);
  } else {
    lines.push_back(core::fillTableText(table->getDataByIDandTitle(item, "SkillDes0"),
                                        static_cast<double>(table->getFloatDataByIDandTitle(item, "ChuFaBu")) +
                                            (level - 1)));
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    eng::Label* l = ui::label(lines[i], 20);
    l->setName("shenqides");
    l->setWidth(250);
    l->setAnchorPoint(kTopLeft);
    l->setPosition(140, v.height - 770 - 30.f * i);
    _into->addChild(l, 5);
  }
}

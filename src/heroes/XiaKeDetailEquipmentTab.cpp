// The equipment tab: four pieces, the artifact and manual slots, and the
// detail area of the selected one.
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

// The colour part of a piece's picture name, by grade: 1 to 2, 3 to 5, 6 to 9, 10 to 14, and 15
// upwards. Grade 7 gives "zi", so the file is the slot's stem followed by "zi.png"; grade 0 adds
// nothing.
const char* pieceBand(int grade) {
  if (grade <= 0) return "";
  if (grade <= 2) return "lv";
  if (grade <= 5) return "lan";
  if (grade <= 9) return "zi";
  if (grade <= 14) return "cheng";
  return "hong";
}

// Indexed by the material's kind; kinds 8 to 10 have a picture here.
const char* const kScrollIcons[11] = {"", "", "", "", "", "", "", "", "shengjiejuanzhou1.png", "shengjiejuanzhou2.png",
                                      "shengjiejuanzhou3.png"};
// Indexed by kind as well, with pictures for kinds 5 to 7.
const char* const kGemIcons[8] = {"", "", "", "", "", "shengjiebaoshi1.png", "shengjiebaoshi2.png", "shengjiebaoshi3.png"};

// Marks a board as selected by enlarging it and laying a frame over it. Call it after the board
// has been placed, because the frame copies its position.
void select(eng::Node* parent, eng::Sprite* board, int depth) {
  board->setScale(1.1f);
  eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
  frame->setPosition(board->getPosition());
  const float w = frame->getContentSize().width;
  // Sizes the frame to the board's unscaled width plus 30: a board of 100 and a frame of 130 give
  // scale 1. The test above it avoids dividing by a width of 0.
  if (w > 0) frame->setScale((board->getContentSize().width + 30) / w);
  // The frame is the board's sibling, not its child, so the board's own 1.1 scale doesn't stretch
  // it further.
  parent->addChild(frame, depth);
}

}  // namespace

// Rebuilds the whole tab from the present selection; the tap handlers change _piece or a page and
// then call this.
void XiaKeDetailScene::updateZhuangBeiContent() {
  _equipment->removeAllChildren();
  freshDots();
  // Must come before the pieces and the choice of detail below: it moves the selection to piece 1
  // when the selected artifact or manual slot turns out empty, and both of those read _piece.
  buildWornSlots();
  buildEquipmentPieces();
  if (_piece == GameDataHelper::kArtifactKind || _piece == GameDataHelper::kManualKind) {
    buildWornDetail();
  } else {
    buildEquipmentDetail();
  }
}

void XiaKeDetailScene::buildEquipmentPieces() {
  const eng::Size v = visibleSize();
  // Entry 0 is unused so that the slot number is the index. Slots 1 and 3 stand on the left, 2 and
  // 4 on the right.
  const eng::Vec2 at[5] = {{}, {100, v.height - 320}, {v.width - 100, v.height - 320}, {100, v.height - 440},
                           {v.width - 100, v.height - 440}};
  for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s) {
    const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(currentcardid, s, playerId());
    eng::Sprite* board = addSprite(_equipment, GameDataHelper::getIconBackBoardFileNameByPinJie(p.grade), at[s].x, at[s].y, 2,
                                   "zhuangbeiicon");
    board->setTag(s);
    const eng::Size bs = board->getContentSize();
    addSprite(board, std::string(GameDataHelper::equipmentStem(s)) + pieceBand(p.grade) + ".png", bs.width / 2, bs.height / 2, 2);
    eng::Label* level = heroes::outlinedLabel(textf("LV%i", p.level), 20, {0, 255, 0, 255});
    level->setName("zhuangbeilevel");
    level->setPosition(bs.width / 2, 25);
    board->addChild(level, 3);
    if (p.grade > 0) ui::addGradeGems(board, p.grade, bs.width / 2, bs.height - 10, 4);
    if (s == _piece) select(_equipment, board, 3);
    if (heroDots().equipment(currentcardid, s)) cornerDot(_equipment, board, 4);
    // Selecting a piece leaves _equipmentPage as it is, so the player can go through the pieces on
    // the same page.
    button(board, [this, s] {
      _piece = s;
      updateZhuangBeiContent();
    });
  }
}

// Reached with _piece on one of the four equipment slots. Page 1 shows enhancing and returns
// early; otherwise the grade page with its two materials is built.
void XiaKeDetailScene::buildEquipmentDetail() {
  const eng::Size v = visibleSize();
  const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(currentcardid, _piece, playerId());
  const char* tabs[2] = {"强化", "升品"};
  const bool enhanceDot = heroDots().enhancement(currentcardid, _piece);
  const bool gradeDot = heroDots().equipmentGradeUp(currentcardid, _piece);
  for (int i = 0; i < 2; ++i) {
    eng::Sprite* tab = addSprite(_equipment, _equipmentPage == i + 1 ? "jinengtab1.png" : "jinengtab2.png",
                                 70 + 120.f * i, v.height - 670, 3, "zhuangbeitabbutton");
    tab->setTag(i + 1);
    heroes::caption(tab, tabs[i], 30);
    if (i == 0 ? enhanceDot : gradeDot) dot(tab);
    button(tab, [this, i] {
      _equipmentPage = i + 1;
      updateZhuangBeiContent();
    });
  }
  addSprite(_equipment, "fubenfengexian.png", v.width / 2, v.height - 700, 4);
  eng::Label* stat = heroes::outlinedLabel(textf(GameDataHelper::equipmentStatFormat(_piece), p.stat), 28, {255, 255, 0, 255});
  stat->setName("zhuangbeistat");
  stat->setAnchorPoint(kLeftMiddle);
  stat->setPosition(20, v.height - 725);
  _equipment->addChild(stat, 2);
  // Places a button with its cost and coin, and returns the button so that the caller can add a
  // dot. It captures locals by reference, so it may be used within this function but not stored in
  // a handler.
  auto withCost = [&](const char* name, const char* caption, float x, int64_t cost, std::function<void()> action) {
    eng::Sprite* b = goldButton(name, caption);
    b->setTag(_piece);
    // Between the stat line and the attribute panel: the button a little
    // smaller, its cost just under it.
    b->setScale(0.8f);
    b->setPosition(x, v.height - 772);
    _equipment->addChild(b, 5);
    eng::Label* c = ui::label(GameDataHelper::getWanFormatedNumberString(cost), 26);
    c->setName(textf("%scost", name));
    // The content size ignores scaling, hence the 0.8 again: for a button 80 high the cost sits 32
    // + 18 = 50 below the button's centre. A change of the scale has to be made in both places.
    c->setPosition(x, v.height - 772 - b->getContentSize().height * 0.8f / 2 - 18);
    _equipment->addChild(c, 5);
    // The coin's place depends on the width of the finished cost text: for a text 100 wide it is
    // 80 to the left of the text's centre.
    addSprite(_equipment, "yinbi.png", x - c->getContentSize().width / 2 - 30, c->getPositionY(), 5);
    // Without an action the button gets no handler here, which leaves the caller to attach one
    // that needs the button itself.
    if (action) button(b, std::move(action));
    return b;
  };
  // Wraps an action in the protagonist level test. The test runs at the tap, so it goes by the
  // level at that moment; the action is copied because the handler outlives this call.
  auto gated = [this](std::function<void()> action) {
    return [this, action] {
      if (!GameDataHelper::getStatusAccordingToPlayerLevel(GameDataHelper::kEquipmentOpens, playerId()))
        return alert("主角6级开放侠客装备强化功能");
      action();
    };
  };
  if (_equipmentPage == 1) {
    // The price for all four is the sum of each piece's own cost to its target, kept in 64 bits.
    int64_t all = 0;
    for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s)
      all += GameDataHelper::getEquipmentPiece(currentcardid, s, playerId()).costToTarget;
    eng::Sprite* one =
        withCost("zhuangbeishengjibutton", "强化一件", v.width / 4, p.costToTarget, gated([this] { enhanceOnePiece(); }));
    if (enhanceDot) dot(one);
    eng::Sprite* four = withCost("zhuangbeishengjiyijianbutton", "强化四件", 3 * v.width / 4, all,
                                 gated([this] { yijianshengjiZhuangBei(); }));
    if (anyPieceHasDot()) dot(four);
    return;
  }
  // Kept in a member because gradeSelectedPiece reads it later, at the tap.
  _materialsReady = p.gradingReady;
  for (int i = 0; i < 2; ++i) {
    const GameDataHelper::Material& m = p.grading[i];
    // The boards and gems show the grade being reached, one above the piece's: a piece at grade 4
    // shows materials of grade 5.
    eng::Sprite* board = addSprite(_equipment, GameDataHelper::getIconBackBoardFileNameByPinJie(p.grade + 1), 80 + 130.f * i,
                                   v.height - 800, 2, "zbshengjiecailiaobutton");
    board->setTag(i + 1);
    const eng::Size bs = board->getContentSize();
    // The first material is looked up among the scrolls and the second among the gems, so the
    // order of p.grading matters.
    addSprite(board, i == 0 ? kScrollIcons[m.kind] : kGemIcons[m.kind], bs.width / 2, bs.height / 2, 2);
    ui::addGradeGems(board, p.grade + 1, bs.width / 2, bs.height - 10, 4);
    eng::Label* count = heroes::outlinedLabel(textf("%i/%i", m.held, m.needed), 26,
                                              m.shortOf() ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{0, 255, 0, 255});
    count->setName("zbshengjiecailiaocount");
    count->setPosition(bs.width / 2, 20);
    board->addChild(count, 3);
    // Copied out because `m` refers into the local `p`, which is gone when the board is tapped.
    const int kind = m.kind, grade = p.grade;
    button(board, [this, kind, grade] {
      // A piece at 20 has no next grade to find materials for; at 19 the tap still leads to the
      // sources for grade 20.
      if (grade > 19) return alert("当前装备已升至最高品阶");
      materialSource(kind, grade + 1);
    });
  }
  // Passed no action, since the handler needs the pointer that this call returns.
  eng::Sprite* up = withCost("zhuangbeishengpinbutton", "升品", v.width - 150, p.gradingSilver, nullptr);
  if (gradeDot) dot(up);
  button(up, gated([this, up] { gradeSelectedPiece(up); }));
}

// Enhances the selected piece. Here afterChange runs whatever the outcome, whereas the other two
// actions run it after a success alone.
void XiaKeDetailScene::enhanceOnePiece() {
  const GameDataHelper::Enhance e = GameDataHelper::enhanceEquipment(currentcardid, _piece, playerId());
  switch (e) {
    case GameDataHelper::Enhance::Raised:
      if (soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      break;
    case GameDataHelper::Enhance::AtHeroLevel: alert("装备最高等级不能超过侠客等级"); break;
    case GameDataHelper::Enhance::AtGradeLimit: alert("装备最高等级不能超过装备下一品阶10倍"); break;
    case GameDataHelper::Enhance::NotEnoughSilver: silverShort(); break;
    default: break;
  }
  afterChange();
}

// One call raises the four pieces together and gives one outcome. AllAtTarget has its own message;
// an outcome not listed passes without one.
void XiaKeDetailScene::yijianshengjiZhuangBei() {
  switch (GameDataHelper::enhanceAllEquipment(currentcardid, playerId())) {
    case GameDataHelper::Enhance::Raised:
      if (soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      afterChange();
      break;
    case GameDataHelper::Enhance::AllAtTarget: alert("所有装备皆已升至最高级别"); break;
    case GameDataHelper::Enhance::NotEnoughSilver: silverShort(); break;
    default: break;
  }
}

void XiaKeDetailScene::gradeSelectedPiece(eng::Node* button) {
  // Stops on the readiness found when the page was built. The rules can still answer
  // MaterialsShort below, with the same message, if the stock has changed since.
  if (!_materialsReady) return alert("材料不足，点击材料图标查看获取途径");
  button->setName("zhuangbeishengpinbuttondone");
  switch (GameDataHelper::gradeEquipment(currentcardid, _piece, playerId())) {
    case GameDataHelper::EquipmentGradeUp::Raised:
      if (soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      afterChange();
      break;
    case GameDataHelper::EquipmentGradeUp::MaterialsShort: alert("材料不足，点击材料图标查看获取途径"); break;
    case GameDataHelper::EquipmentGradeUp::NotEnoughSilver: silverShort(); break;
    default: break;
  }
}

// Draws the two slots from _current, where the hero's column holds the worn item's row id and a
// value below 1 means an empty slot.
void XiaKeDetailScene::buildWornSlots() {
  const eng::Size v = visibleSize();
  for (int kind : {GameDataHelper::kArtifactKind, GameDataHelper::kManualKind}) {
    const bool artifact = kind == GameDataHelper::kArtifactKind;
    const int id = valueOf(_current, artifact ? "shenqiid" : "mijiid");
    const char* stem = artifact ? "shenqi" : "miji";
    // Two numberings are in use: `kind` is this tab's selection number and the argument for the
    // list screen, `type` is the ResourceKind that the dots are asked with. They aren't
    // interchangeable.
    const int type = artifact ? ResourceKind::Artifact : ResourceKind::Manual;
    eng::Sprite* board = addSprite(_equipment, "baidaojunkuang.png", artifact ? 100 : v.width - 100, v.height - 560, 2);
    const eng::Size bs = board->getContentSize();
    if (id >= 1) {
      // The row id leads to the item's table id and level, which the icon needs.
      const auto [item, level] = GameDataHelper::getWornShenQiMiJi(id);
      eng::Sprite* icon = GameDataHelper::getShenQiMiJiIconImage(item, artifact, true, level, true);
      icon->setPosition(bs.width / 2, bs.height / 2);
      board->addChild(icon, 2);
      board->setName(textf("%siconhas", stem));
      if (heroDots().itemStarUp(currentcardid, type) || heroDots().itemSynthesis(type)) dot(board);
      button(board, [this, kind] {
        _piece = kind;
        // A worn item opens on its star page, 7. These pages have their own member, so
        // _equipmentPage keeps its value meanwhile.
        _wornPage = 7;
        updateZhuangBeiContent();
      });
    } else {
      // Happens for instance after the selected item was taken off. Without the move to piece 1,
      // buildWornDetail would run with no item to show.
      if (_piece == kind) {
        _piece = 1;
        _equipmentPage = 1;
      }
      eng::Sprite* plus = addSprite(board, "daojujia.png", bs.width / 2, bs.height / 2, 2);
      eng::Label* c = heroes::outlinedLabel(artifact ? "神器" : "秘籍", 20, {255, 255, 255, 255});
      c->setPosition(bs.width / 2, 15);
      board->addChild(c, 3);
      // An empty slot offers the equip list only while some item of its
      // kind is worn by no hero; otherwise it says there is none.
      if (heroDots().freeItem(type)) {
        board->setName(textf("%siconadd", stem));
        cornerDot(_equipment, board, 4);
        // The third argument tells the list what it was opened for: 1 from an empty slot, 2 to
        // change the item, 3 to raise its star and 4 for synthesis.
        button(board, [this, kind] { go::shenQiMiJiListLayer(this, kind, 1, currentcardid); });
      } else {
        board->setName(textf("%siconhasnot", stem));
        plus->setColor({128, 128, 128});
        button(board, [artifact] { alert(artifact ? "没有可装备的神器" : "没有可装备的秘籍"); });
      }
    }
    // An empty slot never gets the frame, since the branch above has already moved the selection
    // away from it.
    if (_piece == kind) select(_equipment, board, 3);
  }
}

// Shows the selected artifact or manual. buildWornSlots has run before, so the row id is at least
// 1 here.
void XiaKeDetailScene::buildWornDetail() {
  const eng::Size v = visibleSize();
  const bool artifact = _piece == GameDataHelper::kArtifactKind;
  const int id = valueOf(_current, artifact ? "shenqiid" : "mijiid");
  const char* tabs[2] = {"升星", "合成"};
  const int type = artifact ? ResourceKind::Artifact : ResourceKind::Manual;
  const bool starDot = heroDots().itemStarUp(currentcardid, type);
  const bool mergeDot = heroDots().itemSynthesis(type);
  for (int i = 0; i < 2; ++i) {
    // Page 7 belongs to the first tab and page 8 to the second, so 7 + i picks the lit one.
    eng::Sprite* tab = addSprite(_equipment, _wornPage == 7 + i ? "jinengtab1.png" : "jinengtab2.png", 70 + 120.f * i,
                                 v.height - 670, 3, "shenqitabbutton");
    tab->setTag(i + 1);
    heroes::caption(tab, tabs[i], 30);
    if (i == 0 ? starDot : mergeDot) dot(tab);
    button(tab, [this, i] {
      _wornPage = i == 0 ? 7 : 8;
      updateZhuangBeiContent();
    });
  }
  addSprite(_equipment, "fubenfengexian.png", v.width / 2, v.height - 700, 4);
  // The handlers below capture this copy, so they act on the kind this page was built for, even if
  // _piece changes.
  const int kind = _piece;
  auto add = [&](eng::Sprite* b, float x, float y, std::function<void()> action) {
    b->setTag(id);
    b->setPosition(x, y);
    _equipment->addChild(b, 5);
    button(b, std::move(action));
    return b;
  };
  // The synthesis page has a single wide button; the early return keeps the item's icon, name and
  // description for the star page.
  if (_wornPage == 8) {
    eng::Sprite* merge = add(goldButton("shenqihechengbutton", artifact ? "合成神器" : "合成秘籍"), v.width / 2,
                             v.height - 790, [this, kind] { go::shenQiMiJiListLayer(this, kind, 4, currentcardid); });
    if (mergeDot) dot(merge);
    return;
  }
  add(goldButton("shenqigenghuanbutton", "更换", 30, "shangzhenbtn.png"), 560, v.height - 740,
      [this, kind] { go::shenQiMiJiListLayer(this, kind, 2, currentcardid); });
  add(goldButton("shenqixiexiabutton", "卸下", 30, "shangzhenbtn.png"), 440, v.height - 740, [this, kind] {
    // The screen is refreshed when the change was saved; otherwise it stays as it was.
    if (GameDataHelper::takeOffShenQiMiJi(kind, currentcardid, playerId())) afterChange();
  });
  eng::Sprite* star = add(goldButton("shenqishengxingbutton", "升星"), 500, v.height - 815,
                          [this, kind] { go::shenQiMiJiListLayer(this, kind, 3, currentcardid); });
  if (starDot) dot(star);
  const auto [item, level] = GameDataHelper::getWornShenQiMiJi(id);
  eng::Sprite* icon = GameDataHelper::getShenQiMiJiIconImage(item, artifact, false, level, true);
  icon->setPosition(70, v.height - 780);
  _equipment->addChild(icon, 5);
  // One pointer serves both kinds, as the colour and name are read from columns with the same
  // titles in either table.
  CSVHelper* table = artifact ? g_shenqicsvhelper : g_mijicsvhelper;
  const eng::Color4B colour = GameDataHelper::getZhuangBeiMiJiNameColor(table->getIntDataByIDandTitle(item, "Color"));
  eng::Label* name = ui::label(table->getDataByIDandTitle(item, "Name"), 30);
  name->setTextColor(colour);
  name->setName("shenqiname");
  name->setAnchorPoint(kLeftMiddle);
  name->setPosition(140, v.height - 740);
  _equipment->addChild(name, 5);
  std::vector<std::string> lines;
  // An artifact may have several lines, made by the rules from its id and level. A manual has one,
  // filled with its ChuFaBu plus one for each level above the first: 20 at level 3 gives 22.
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
    // Lines step down by a fixed 30, so the third starts at 830 below the top. A text that wraps
    // at the width of 250 doesn't push the next one down.
    l->setPosition(140, v.height - 770 - 30.f * i);
    _equipment->addChild(l, 5);
  }
}

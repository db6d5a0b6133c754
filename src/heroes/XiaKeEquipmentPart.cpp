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
#include "src/heroes/XiaKeDetailArea.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/GradeGems.h"
#include "src/ui/Layout.h"
#include "src/ui/TextColours.h"

using namespace ui;
using core::textf;

namespace {

// Draws the equipment tab of the hero in currentcardid and carries out its actions. What is shown
// depends on _piece, which holds either an equipment slot or the artifact or manual kind, and on a
// page number: _equipmentPage for the pieces, _wornPage for the two worn items. Taps on boards and
// page tabs change that state and call build again, while actions that change the hero go through
// a rule call and then _owner.afterChange. The order inside build matters, because wornSlots may
// move the selection before the pieces and the detail area are drawn from it.
const char* pieceBand(int grade) {
  // The result is the middle of a frame name in pieces(): grade 7 fails the first three tests and
  // gives "zi", while grade 0 adds nothing between the stem and ".png".
  if (grade <= 0) return "";
  if (grade <= 2) return "lv";
  if (grade <= 5) return "lan";
  if (grade <= 9) return "zi";
  if (grade <= 14) return "cheng";
  return "hong";
}

// Indexed by the kind of the first grading material. Only kinds 8 to 10 have a picture, and the
// index must stay within 0 to 10.
const char* const kScrollIcons[11] = {"", "", "", "", "", "", "", "", "shengjiejuanzhou1.png", "shengjiejuanzhou2.png",
                                      "shengjiejuanzhou3.png"};
// The same for the second grading material, with pictures for kinds 5 to 7 and a last index of 7.
const char* const kGemIcons[8] = {"", "", "", "", "", "shengjiebaoshi1.png", "shengjiebaoshi2.png", "shengjiebaoshi3.png"};

// Gives a board the selected look. The frame is added to the board's parent, so the board's own
// scale does not multiply it, and it copies the board's position once, so the board must already
// be in its final place.
void select(eng::Node* parent, eng::Sprite* board, int depth) {
  board->setScale(1.1f);
  eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
  frame->setPosition(board->getPosition());
  const float w = frame->getContentSize().width;
  // Fits the frame to the board's unscaled width plus 30: a board 100 wide and a frame 65 wide
  // give 130 / 65 = 2. The test keeps a frame without width from causing a division by zero.
  if (w > 0) frame->setScale((board->getContentSize().width + 30) / w);
  parent->addChild(frame, depth);
}

using colour::kBlack;
using colour::kGreen;
using colour::kWhite;

// clang-format off
// The four pieces in two columns at the sides, the artifact and manual
// slots under them; under the page tabs, the piece's stat and the buttons
// with their costs, or the grading materials.
const Element kEquipment[] = {
  // key            parent   look                                  at                             anchor       depth button
  {"piece1",        "root",  kGroup,                               {px(100),      fromEnd(320)},  kCentre,     2, "zhuangbeiicon"},
  {"piece2",        "root",  kGroup,                               {fromEnd(100), fromEnd(320)},  kCentre,     2, "zhuangbeiicon"},
  {"piece3",        "root",  kGroup,                               {px(100),      fromEnd(440)},  kCentre,     2, "zhuangbeiicon"},
  {"piece4",        "root",  kGroup,                               {fromEnd(100), fromEnd(440)},  kCentre,     2, "zhuangbeiicon"},
  {"artifact",      "root",  pic("baidaojunkuang.png"),            {px(100),      fromEnd(560)},  kCentre,     2},
  {"manual",        "root",  pic("baidaojunkuang.png"),            {fromEnd(100), fromEnd(560)},  kCentre,     2},
  // On a board.
  {"centre",        "board", kGroup,                               {kHalf, kHalf},                kCentre,     2},
  {"gems",          "board", kGroup,                               {kHalf, fromEnd(10)},          kCentre,     4},
  {"level",         "board", outlined(20, kGreen, kBlack, 3),      {kHalf, px(25)},               kCentre,     3, "zhuangbeilevel"},
  {"slotcaption",   "board", outlined(20, kWhite, kBlack, 3),      {kHalf, px(15)},               kCentre,     3},
  {"count",         "board", outlined(26, kGreen, kBlack, 3),      {kHalf, px(20)},               kCentre,     3, "zbshengjiecailiaocount"},
  // Under the page tabs.
  {"stat",          "root",  outlined(28, {255, 255, 0}, kBlack, 3), {px(20),     fromEnd(725)},  kLeftMiddle, 2, "zhuangbeistat"},
  {"enhanceone",    "root",  kGroup,                               {frac(0.25f),  fromEnd(772)},  kCentre,     5},
  {"enhanceall",    "root",  kGroup,                               {frac(0.75f),  fromEnd(772)},  kCentre,     5},
  {"grade",         "root",  kGroup,                               {fromEnd(150), fromEnd(772)},  kCentre,     5},
  {"material",      "root",  kGroup,                               {px(80),       fromEnd(800)},  kCentre,     2, "zbshengjiecailiaobutton"},
};
// clang-format on
// Between the materials; a cost this far under its button (scaled to
// kCostButtonScale), the silver icon this far left of the cost.
constexpr eng::Vec2 kMaterialStep{130, 0};
constexpr float kCostButtonScale = 0.8f, kCostBelow = 18, kSilverBefore = 30;

}  // namespace

// Moves the selection to the artifact or manual slot on its first page, and ignores other kinds.
// It sets state only, so the change shows at the next build; if the slot is empty then, wornSlots
// moves the selection on to piece 1.
void XiaKeEquipmentPart::listClosed(int kind) {
  if (kind == GameDataHelper::kArtifactKind || kind == GameDataHelper::kManualKind) {
    _piece = kind;
    _wornPage = 7;
  }
}

void XiaKeEquipmentPart::build(eng::Node* into) {
  // Kept so that the tap handlers can rebuild into the same node.
  _into = into;
  into->removeAllChildren();
  // Must come before the first heroDots() call, which reads an optional that this fills. During a
  // rebuild by the owner it does nothing, and the set of reads already made is used.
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
  // Entry 0 is a filler, so the slot number indexes the names directly.
  static const char* const kPieces[5] = {"", "piece1", "piece2", "piece3", "piece4"};
  for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s) {
    const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(currentcardid, s, _owner.playerId());
    eng::Sprite* board = _owner.addSprite(_into, GameDataHelper::getIconBackBoardFileNameByPinJie(p.grade),
                                          heroes::row(kEquipment, kPieces[s]));
    board->setTag(s);
    _owner.addSprite(board, std::string(GameDataHelper::equipmentStem(s)) + pieceBand(p.grade) + ".png",
                     heroes::row(kEquipment, "centre"));
    heroes::placeLabel(board, heroes::row(kEquipment, "level"), textf("LV%i", p.level), v);
    if (p.grade > 0) gems(board, p.grade);
    if (s == _piece) select(_into, board, 3);
    // The dot goes in at depth 4, above the selection frame at 3 and the board at 2, so a selected
    // piece still shows it.
    if (_owner.heroDots().equipment(currentcardid, s)) _owner.cornerDot(_into, board, 4);
    _owner.button(board, [this, s] {
      // _equipmentPage is left alone: tapping piece 3 while piece 1 shows its grading page opens
      // the grading page of piece 3.
      _piece = s;
      build(_into);
    });
  }
}

// Shared by the pieces and the grading materials. The row is resolved against the board's size,
// not the screen's, so the gems stay near the top edge of whichever board they are given.
void XiaKeEquipmentPart::gems(eng::Node* board, int grade) const {
  const Element& row = heroes::row(kEquipment, "gems");
  const eng::Vec2 at = heroes::point(row.at, board->getContentSize());
  ui::addGradeGems(board, grade, at.x, at.y, row.depth);
}

// Draws the page tabs, the stat line and one of two pages: enhancing (1) or grading (2). build
// calls it only when _piece is neither the artifact nor the manual kind, so _piece can serve as a
// slot number throughout.
void XiaKeEquipmentPart::pieceDetail() {
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(currentcardid, _piece, _owner.playerId());
  const bool enhanceDot = _owner.heroDots().enhancement(currentcardid, _piece);
  const bool gradeDot = _owner.heroDots().equipmentGradeUp(currentcardid, _piece);
  // Pages count from 1 in _equipmentPage and from 0 in pageTabs, hence the 1 taken off here and
  // added back in the handler.
  _owner.pageTabs(_into, "zhuangbeitabbutton", _equipmentPage - 1, {"强化", "升品"}, {enhanceDot, gradeDot},
                  [this](int page) {
                    _equipmentPage = page + 1;
                    build(_into);
                  });
  // The format string depends on the slot, and each one has to suit the type of p.stat.
  heroes::placeLabel(_into, heroes::row(kEquipment, "stat"), textf(GameDataHelper::equipmentStatFormat(_piece), p.stat),
                     v);
  // Between the stat line and the attribute panel: the button a little
  // smaller, its cost just under it.
  auto withCost = [&](const char* name, const char* caption, const char* key, int64_t cost,
                      std::function<void()> action) {
    const Element& row = heroes::row(kEquipment, key);
    eng::Sprite* b = heroes::place(_into, goldButton(name, caption), row, v);
    b->setTag(_piece);
    b->setScale(kCostButtonScale);
    eng::Label* c = ui::label(GameDataHelper::getWanFormatedNumberString(cost), 26);
    // The cost label is named after its button, as in "zhuangbeishengjibuttoncost".
    c->setName(textf("%scost", name));
    // The content size ignores the scale, so the height is scaled by hand: a button 80 high puts
    // the cost 80 * 0.8 / 2 + 18 = 50 below its middle. The label is a child of _into, not of the
    // button, and so keeps its full size.
    c->setPosition(b->getPositionX(),
                   b->getPositionY() - b->getContentSize().height * kCostButtonScale / 2 - kCostBelow);
    _into->addChild(c, row.depth);
    _owner.addSprite(_into, "yinbi.png", c->getPositionX() - c->getContentSize().width / 2 - kSilverBefore,
                     c->getPositionY(), row.depth);
    // An empty action leaves the button without a handler, for a caller whose handler needs the
    // finished button itself.
    if (action) _owner.button(b, std::move(action));
    return b;
  };
  // Wraps an action in the player-level test, which runs at the tap and not while drawing. The
  // action is captured by copy because the wrapper outlives this call.
  auto gated = [this](std::function<void()> action) {
    return [this, action] {
      if (!GameDataHelper::getStatusAccordingToPlayerLevel(GameDataHelper::kEquipmentOpens, _owner.playerId()))
        return ui::Screen::alert("主角6级开放侠客装备强化功能");
      action();
    };
  };
  if (_equipmentPage == 1) {
    // The price for all pieces is the sum of each slot's cost to its own target: 100, 200, 0 and
    // 50 make 350 before formatting. The sum is kept in 64 bits, like the cost that withCost
    // takes.
    int64_t all = 0;
    for (int s = 1; s <= GameDataHelper::kEquipmentSlots; ++s)
      all += GameDataHelper::getEquipmentPiece(currentcardid, s, _owner.playerId()).costToTarget;
    eng::Sprite* one = withCost("zhuangbeishengjibutton", "强化一件", "enhanceone", p.costToTarget,
                                gated([this] { enhanceOne(); }));
    if (enhanceDot) _owner.dot(one);
    eng::Sprite* four =
        withCost("zhuangbeishengjiyijianbutton", "强化四件", "enhanceall", all, gated([this] { enhanceAll(); }));
    if (_owner.anyPieceHasDot()) _owner.dot(four);
    return;
  }
  // Remembered for gradeSelected, which tests it at the tap; it is as fresh as the last build of
  // this page.
  _materialsReady = p.gradingReady;
  const Element& first = heroes::row(kEquipment, "material");
  for (int i = 0; i < 2; ++i) {
    const GameDataHelper::Material& m = p.grading[i];
    // Board and gems show the grade to be reached, not the present one: a piece of grade 4 asks
    // for materials drawn as grade 5.
    eng::Sprite* board = _owner.addSprite(_into, GameDataHelper::getIconBackBoardFileNameByPinJie(p.grade + 1), first);
    // Both boards are laid by the same row, then moved by i steps: the first stays at x = 80, the
    // second goes to 210.
    board->setPosition(heroes::point(first.at, v, kMaterialStep, i));
    board->setTag(i + 1);
    // The order in p.grading is fixed, scroll first and gem second, and each kind indexes its own
    // table.
    _owner.addSprite(board, i == 0 ? kScrollIcons[m.kind] : kGemIcons[m.kind], heroes::row(kEquipment, "centre"));
    gems(board, p.grade + 1);
    eng::Label* count = heroes::placeLabel(board, heroes::row(kEquipment, "count"), textf("%i/%i", m.held, m.needed), v);
    if (m.shortOf()) count->setTextColor({255, 0, 0, 255});
    // Copied out because `m` and `p` are gone by the time of a tap.
    const int kind = m.kind, grade = p.grade;
    _owner.button(board, [this, kind, grade] {
      // Grade 19 still asks for materials of grade 20; from 20 on there is no next grade to find
      // them for, so the tap only says so.
      if (grade > 19) return ui::Screen::alert("当前装备已升至最高品阶");
      _owner.materialSource(kind, grade + 1);
    });
  }
  // Drawn without an action, since gradeSelected has to be handed this very button.
  eng::Sprite* up = withCost("zhuangbeishengpinbutton", "升品", "grade", p.gradingSilver, nullptr);
  if (gradeDot) _owner.dot(up);
  _owner.button(up, gated([this, up] { gradeSelected(up); }));
}

// Enhances the selected piece only. The hero's level and the piece's grade are separate limits,
// each with a toast of its own.
void XiaKeEquipmentPart::enhanceOne() {
  const GameDataHelper::Enhance e = GameDataHelper::enhanceEquipment(currentcardid, _piece, _owner.playerId());
  switch (e) {
    case GameDataHelper::Enhance::Raised:
      if (_owner.soundOn()) SoundHelper::playZhuangBeiLevelUpSound();
      break;
    case GameDataHelper::Enhance::AtHeroLevel: ui::Screen::alert("装备最高等级不能超过侠客等级"); break;
    // By the wording of the toast the limit is ten times the next grade: a piece of grade 2 has 3
    // as its next, so it stops at level 30 until it is graded up.
    case GameDataHelper::Enhance::AtGradeLimit: ui::Screen::alert("装备最高等级不能超过装备下一品阶10倍"); break;
    case GameDataHelper::Enhance::NotEnoughSilver: _owner.silverShort(); break;
    default: break;
  }
  _owner.afterChange();
}

// One rule call covers all the pieces, and only Raised rebuilds the tab. The other outcomes leave
// it as drawn.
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

// Stops early on what the last build read about the materials. The rule call can still answer
// MaterialsShort, and both ways lead to the same toast.
void XiaKeEquipmentPart::gradeSelected(eng::Node* button) {
  if (!_materialsReady) return ui::Screen::alert("材料不足，点击材料图标查看获取途径");
  // Touched before the rule call, because afterChange rebuilds the tab and the button may be gone
  // after it. The rebuild draws a new button under the usual name.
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

// Draws the artifact slot and the manual slot with one loop body; `artifact` picks the key, stem,
// resource type and layout row, which must all belong to the same kind. An id of 1 or more means
// something is worn, a lower one that the slot is empty.
void XiaKeEquipmentPart::wornSlots() {
  const eng::Size v = _owner.visibleSize();
  for (int kind : {GameDataHelper::kArtifactKind, GameDataHelper::kManualKind}) {
    const bool artifact = kind == GameDataHelper::kArtifactKind;
    const int id = valueOf(_owner._current, artifact ? "shenqiid" : "mijiid");
    const char* stem = artifact ? "shenqi" : "miji";
    const int type = artifact ? ResourceKind::Artifact : ResourceKind::Manual;
    const Element& slot = heroes::row(kEquipment, artifact ? "artifact" : "manual");
    eng::Sprite* board = _owner.addSprite(_into, slot.look.name, slot);
    if (id >= 1) {
      const auto [item, level] = GameDataHelper::getWornShenQiMiJi(id);
      heroes::place(board, GameDataHelper::getShenQiMiJiIconImage(item, artifact, true, level, true),
                    heroes::row(kEquipment, "centre"), v);
      board->setName(textf("%siconhas", stem));
      // One dot stands for both pages of the detail area, raising stars and merging; the page tabs
      // there tell which of them it is.
      if (_owner.heroDots().itemStarUp(currentcardid, type) || _owner.heroDots().itemSynthesis(type)) _owner.dot(board);
      _owner.button(board, [this, kind] {
        _piece = kind;
        // A tap opens the first page, whichever page was open before.
        _wornPage = 7;
        build(_into);
      });
    } else {
      // A selected slot that has become empty has no detail to show, so the selection falls back
      // to the enhancing page of piece 1. pieces() runs after this and frames that piece in the
      // same build.
      if (_piece == kind) {
        _piece = 1;
        _equipmentPage = 1;
      }
      eng::Sprite* plus = _owner.addSprite(board, "daojujia.png", heroes::row(kEquipment, "centre"));
      heroes::placeLabel(board, heroes::row(kEquipment, "slotcaption"), artifact ? "神器" : "秘籍", v);
      // An empty slot offers the equip list only while some item of its
      // kind is worn by no hero; otherwise it says there is none.
      if (_owner.heroDots().freeItem(type)) {
        board->setName(textf("%siconadd", stem));
        _owner.cornerDot(_into, board, 4);
        _owner.button(board, [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 1, currentcardid); });
      } else {
        board->setName(textf("%siconhasnot", stem));
        // Greys the plus to match the handler, which can only report that there is nothing to
        // equip.
        plus->setColor({128, 128, 128});
        _owner.button(board, [artifact] { ui::Screen::alert(artifact ? "没有可装备的神器" : "没有可装备的秘籍"); });
      }
    }
    // Tested after the fallback above, so an empty slot is not framed.
    if (_piece == kind) select(_into, board, 3);
  }
}

// Draws the detail of the worn artifact or manual. wornSlots has run in the same build and moved
// the selection off an empty slot, so the id read here is at least 1.
void XiaKeEquipmentPart::wornDetail() {
  const eng::Size v = _owner.visibleSize();
  const bool artifact = _piece == GameDataHelper::kArtifactKind;
  const int id = valueOf(_owner._current, artifact ? "shenqiid" : "mijiid");
  const int type = artifact ? ResourceKind::Artifact : ResourceKind::Manual;
  const bool starDot = _owner.heroDots().itemStarUp(currentcardid, type);
  const bool mergeDot = _owner.heroDots().itemSynthesis(type);
  // _wornPage is 7 or 8 where pageTabs counts 0 and 1: page 8 gives 8 - 7 = 1, the second tab.
  _owner.pageTabs(_into, "shenqitabbutton", _wornPage - 7, {"升星", "合成"}, {starDot, mergeDot}, [this](int page) {
    _wornPage = page == 0 ? 7 : 8;
    build(_into);
  });
  // Captured by value, so each button acts on the kind it was drawn for even if _piece moves
  // later.
  const int kind = _piece;
  auto add = [&](eng::Sprite* b, const char* key, std::function<void()> action) {
    // The tag carries the id of the worn item, not its kind.
    b->setTag(id);
    heroes::place(_into, b, heroes::detailRow(key), v);
    _owner.button(b, std::move(action));
    return b;
  };
  // The merging page is a single button; returning here keeps the item's icon, name and
  // description off it.
  if (_wornPage == 8) {
    eng::Sprite* merge = add(goldButton("shenqihechengbutton", artifact ? "合成神器" : "合成秘籍"), "wide",
                             [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 4, currentcardid); });
    if (mergeDot) _owner.dot(merge);
    return;
  }
  add(goldButton("shenqigenghuanbutton", "更换", 30, "shangzhenbtn.png"), "replace",
      [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 2, currentcardid); });
  add(goldButton("shenqixiexiabutton", "卸下", 30, "shangzhenbtn.png"), "takeoff", [this, kind] {
    // If the change is not saved, the tab stays as it is and no rebuild follows. After a success,
    // once _current has the slot empty, wornSlots brings the selection back to piece 1.
    if (!GameDataHelper::takeOffShenQiMiJi(kind, currentcardid, _owner.playerId()))
      return ui::Screen::alertNotSaved("卸下未能保存，请再试一次");
    _owner.afterChange();
  });
  eng::Sprite* star = add(goldButton("shenqishengxingbutton", "升星"), "raise",
                          [this, kind] { go::shenQiMiJiListLayer(&_owner, kind, 3, currentcardid); });
  if (starDot) _owner.dot(star);
  const auto [item, level] = GameDataHelper::getWornShenQiMiJi(id);
  heroes::place(_into, GameDataHelper::getShenQiMiJiIconImage(item, artifact, false, level, true),
                heroes::detailRow("icon"), v);
  // The table must match the kind, since the same item number is looked up in it for colour, name
  // and description.
  CSVHelper* table = artifact ? g_shenqicsvhelper : g_mijicsvhelper;
  const eng::Color4B colour = GameDataHelper::getZhuangBeiMiJiNameColor(table->getIntDataByIDandTitle(item, "Color"));
  eng::Label* name = heroes::place(_into, ui::label(table->getDataByIDandTitle(item, "Name"), 30),
                                   heroes::detailRow("name"), v);
  name->setTextColor(colour);
  name->setName("shenqiname");
  std::vector<std::string> lines;
  // An artifact may bring several lines, a manual always has the single one filled in below.
  if (artifact) {
    lines = GameDataHelper::getZhuangBeiDescription(item, level);
  } else {
    // The number put into the text grows by 1 with each level above the first: a ChuFaBu of 20
    // gives 20 at level 1 and 24 at level 5.
    lines.push_back(core::fillTableText(table->getDataByIDandTitle(item, "SkillDes0"),
                                        static_cast<double>(table->getFloatDataByIDandTitle(item, "ChuFaBu")) +
                                            (level - 1)));
  }
  const Element& first = heroes::detailRow("description");
  for (size_t i = 0; i < lines.size(); ++i) {
    eng::Label* l = heroes::place(_into, ui::label(lines[i], 20), first, v);
    l->setName("shenqides");
    l->setWidth(heroes::kDescriptionWidth);
    l->setPosition(heroes::point(first.at, v, heroes::kDescriptionStep, static_cast<int>(i)));
  }
}

/*
 * Draws the protagonist screen and turns its taps into calls on the rules. build() lays the fixed
 * frame, then the draggable list, and updateJiNengContent() fills that list from freshly read
 * figures. A raise or a purchase that goes through comes back to updateJiNengContent(), so the
 * rows never keep figures of their own. The dialogs are prompts known by name, and the same name
 * is used to open and to clear each one.
 */
#include "src/player/ZhuJueScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/player/ZhuJueRules.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Bars.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"
#include "src/ui/Prompt.h"

using namespace ui;
using core::textf;

namespace {

constexpr eng::Color3B kBrown{44, 10, 3};

const Element kFrame[] = {
    // key        parent  look                             at                             anchor  depth button
    {"back", "root", pic("darkpageback.png"), {kHalf, kHalf}, kCentre, 1},
    {"rebirth", "root", pic("zhuanshengbutton1.png"), {fromEnd(220), fromEnd(90)}, kCentre, 2, "zhuanshengbutton"},
    {"sect", "root", pic("zhuanzhibutton1.png"), {fromEnd(80), fromEnd(90)}, kCentre, 2, "zhuanzhibutton"},
    {"tab", "root", pic("jinengtab1.png"), {px(70), fromEnd(100)}, kCentre, 3, "tabbutton"},
    {"tabtext", "tab", outlined(30, {255, 255, 255}, {0, 0, 0}, 3, "技能"), {kHalf, kHalf}, kCentre, 2},
    {"divider", "root", pic("fubenfengexian.png"), {kHalf, fromEnd(130)}, kCentre, 3},
};

// On the dragged list, above its rows.
const Element kList[] = {
    {"pointback", "root", pic("skillpointback.png"), {px(5), fromEnd(160)}, kLeftMiddle, 2},
    {"points", "root", outlined(24, {255, 255, 0}, {0, 0, 0}, 3), {px(20), fromEnd(160)}, kLeftMiddle, 3,
     "skillpointtext"},
    {"addpoints", "root", pic("jiabtn1.png"), {fromEnd(50), fromEnd(157)}, kCentre, 3, "addskillpointbutton"},
};

// One skill row, laid on its board. The art is a placeholder that updateJiNengContent() swaps for
// the skill's own picture, and the three texts start empty and are filled there too.
const Element kRow[] = {
    {"art", "root", pic("wudangskill1.png"), {px(70), frac(0.5f, 10)}, kCentre, 2},
    {"artframe", "root", pic("skilliconboard.png"), {px(70), frac(0.5f, 10)}, kCentre, 3},
    {"name", "root", text(24, kBrown), {px(70), px(30)}, kCentre, 2},
    {"level", "root", text(30, {255, 255, 0}), {px(130), px(70)}, kLeftMiddle, 2},
    {"description", "root", text(22), {px(130), fromEnd(25)}, kTopLeft, 2},
};

}  // namespace

eng::Scene* ZhuJueScene::createScene() { return eng::sceneWith<ZhuJueScene>(); }

ZhuJueScene* ZhuJueScene::create() { return eng::createAutoreleased<ZhuJueScene>(); }

bool ZhuJueScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  addBars(*this, BottomPage::Protagonist);
  return true;
}

void ZhuJueScene::build() {
  const eng::Size v = visibleSize();
  Laid n = lay(root(), kFrame, v);
  // A touch that no button takes still drags the list, and a touch that
  // ends on its button acts even after a drag.  The rows fly in from the
  // left and take a touch on the way: the area reaches a screen's width
  // beyond either side, the rows in the screen's own coordinates.
  ScrollSpec spec;
  spec.taps = TapPolicy::EndInsideTaps;
  // The area begins one screen width left of the screen and is three wide; moving its content
  // right by one width cancels that. On a screen 640 wide, -640 + 640 puts the list's x of 0 at
  // the screen's left edge.
  _area = ScrollArea::create(*this, {-v.width, 0, 3 * v.width, v.height}, spec);
  _list = _area->content();
  _list->setName("skilllist");
  _list->setPositionX(v.width);
  // Under the frame's buttons, which its pane must not cover.
  root()->addChild(_area, 1);
  // Has to come before updateJiNengContent(), which looks up the points label by the name given in
  // this table.
  Laid l = lay(_list, kList, v);
  onTap(n["rebirth"], [this] { showZhuanSheng(); });
  onTap(n["sect"], [this] { showZhuanZhi(); });
  if (GameDataHelper::getZhuJueFigures(playerId()).rebirthDue) redDot(n["rebirth"])->setName("zhuanshenghongdian");
  listButton(l["addpoints"], [this] { showBuySkillPoint(); });
  updateJiNengContent();
  // Cleared only after the first fill, so the rows fly in once and later refreshes put them
  // straight in place.
  _firstBuild = false;
}

// Buttons on the list go through the area, which then sees their touches as drags too; the frame's
// buttons use plain onTap.
void ZhuJueScene::listButton(eng::Node* node, std::function<void()> action) { _area->button(node, std::move(action)); }

// Safe to call before build() has made the list: it then does nothing. Tags 1 to 5 on the list's
// children are reserved for the rows, and a child given one of them for another purpose would be
// removed at the next refresh.
void ZhuJueScene::updateJiNengContent() {
  if (!_list) return;
  // The point panel stays; the rows are built afresh.
  for (eng::Node* c : _list->getChildren())
    if (c->getTag() >= 1 && c->getTag() <= 5) c->removeFromParent();
  const GameDataHelper::ZhuJueFigures f = GameDataHelper::getZhuJueFigures(playerId());
  if (auto* points = dynamic_cast<eng::Label*>(_list->getChildByName("skillpointtext")))
    points->setString(textf("拥有%i技能点（主角每升1级可得10技能点）", f.points));

  const eng::Size v = visibleSize();
  for (const GameDataHelper::SectSkillRow& s : f.skills) {
    const int i = s.slot - 1;
    eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("skilldikuang.png");
    board->setName(textf("skillrow%i", s.slot));
    board->setTag(s.slot);
    // Row centres start 270 below the top and follow every 170, so slot 5 sits 270 + 4 * 170 = 950
    // below it.
    board->setPosition(v.width / 2, v.height - 270 - 170.f * i);
    _list->addChild(board, 3);
    // Each row starts off the left edge and waits 0.02 s longer than the one above: slot 5 sets
    // off after 0.08 s and arrives at 0.28 s.
    if (_firstBuild) {
      board->setPositionX(-v.width / 2);
      board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * i),
                                             eng::MoveTo::create(0.2f, {v.width / 2, board->getPositionY()})));
    }
    Laid row = lay(board, kRow, v);
    row.sprite("art")->setSpriteFrame(s.art);
    row.text("name", s.name);
    row.text("level", textf("Lv %i", s.level));
    row.text("description", s.description);
    // Renamed by slot so that each row's labels can be told apart by name.
    row["level"]->setName(textf("skilllevel%i", s.slot));
    row["description"]->setName(textf("skilldescription%i", s.slot));

    const eng::Size bs = board->getContentSize();
    // Caption, cost and step are kept in one entry, so the price shown belongs to the step the tap
    // asks for.
    const struct { const char* name; const char* caption; int64_t cost; int levels; } buttons[] = {
        {"skilllevelupbutton", "升一级", s.costOne, 1}, {"skillleveluptenbutton", "升十级", s.costTen, 10}};
    for (int j = 0; j < 2; ++j) {
      eng::Sprite* b = eng::Sprite::createWithSpriteFrameName("tongyongbutton1.png");
      b->setName(buttons[j].name);
      b->setTag(s.slot);
      // Counted from the right edge: the one-level button is outermost, the ten-level button 140
      // to its left.
      b->setPosition(bs.width - 70 - 140.f * j, bs.height / 2 - 10);
      board->addChild(b, 2);
      eng::Label* caption = label(buttons[j].caption, 26, kBrown);
      caption->enableOutline({250, 210, 117, 255}, 3);
      caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
      b->addChild(caption);
      eng::Label* cost = label(textf("需%lli技能点", static_cast<long long>(buttons[j].cost)), 20);
      cost->setPosition(b->getContentSize().width / 2, -15);
      b->addChild(cost, 2);
      // The dot compares points with the cost alone; the level limit is checked by
      // raiseSectSkill() on the tap.
      if (f.points >= buttons[j].cost) {
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
        dot->setName("hongdian");
        dot->setPosition(b->getContentSize().width - 15, b->getContentSize().height - 15);
        b->addChild(dot, 3);
      }
      // Slot and step are captured by value, since the row and the button table are gone by the
      // time of a tap.
      listButton(b, [this, slot = s.slot, levels = buttons[j].levels] { raise(slot, levels); });
    }
  }
}

// After a raise the rows are rebuilt, the tapped button among them, so nothing may use that button
// after updateJiNengContent(). The other outcomes leave the rows alone; too few points also leads
// on to the purchase dialog.
void ZhuJueScene::raise(int slot, int levels) {
  switch (GameDataHelper::raiseSectSkill(slot, levels, playerId())) {
    case GameDataHelper::SkillRaise::Raised:
      if (soundOn()) SoundHelper::playMenPaiTianFuLevelUpSound();
      updateJiNengContent();
      break;
    case GameDataHelper::SkillRaise::AtTop: alert("已达到最高技能等级"); break;
    case GameDataHelper::SkillRaise::WouldPassTop: alert("升10级将超过最高技能等级"); break;
    case GameDataHelper::SkillRaise::NotEnoughPoints:
      alert("拥有技能点不足");
      showBuySkillPoint();
      break;
    case GameDataHelper::SkillRaise::NotSaved: alertNotSaved("升级未能保存，请再试一次"); break;
  }
}

// The offer is read once, on opening: the text, the button names and the path a tap takes all
// follow from it. buySkillPoints() reads the offer again before it charges anything.
void ZhuJueScene::showBuySkillPoint() {
  const GameDataHelper::PointOffer offer = GameDataHelper::getPointOffer(playerId());
  const bool used = offer.allowanceUsed();
  auto action = [this, used](bool all) {
    // With the allowance used, for example 3 made of 3, the buttons remain but buy nothing: they
    // show the alert and, half a second later, open the VIP screen.
    if (used) {
      alert("今日剩余购买次数不足，请升级VIP等级");
      runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                      eng::CallFunc::create([this] { go::vipTeQuanLayer(this); })));
      return;
    }
    buy(all);
  };
  std::vector<PromptButton> buttons;
  buttons.push_back({used ? "buyjinengdianbuttoncishubuzu" : "yijianbuyjinengdianbutton", "一键购买", 30,
                     [action] { action(true); }, true});
  buttons.push_back({used ? "buyjinengdianbuttoncishubuzu" : "buyjinengdianbutton", "购买", 30,
                     [action] { action(false); }, true});
  showPrompt(this, "buypointdialog", Depth::kListDialog, GameDataHelper::pointOfferText(offer), std::move(buttons),
             "buyclosebutton");
}

// A single purchase that cannot be paid, or one that was not stored, leaves the dialog open for
// another try. Closing it otherwise matters because its text holds the old price and count;
// opening it again reads new ones.
void ZhuJueScene::buy(bool asManyAsAffordable) {
  const GameDataHelper::PointPurchaseResult r = GameDataHelper::buySkillPoints(asManyAsAffordable, playerId());
  if (r.outcome == GameDataHelper::PointPurchase::NotEnoughYuanbao && !asManyAsAffordable) return alert("元宝不足");
  if (r.outcome == GameDataHelper::PointPurchase::NotSaved) return alertNotSaved("购买未能保存，请再试一次");
  // A completed purchase closes the dialog; so does a one-click purchase that
  // could pay for nothing.
  clearPrompt(this, "buypointdialog");
  updateJiNengContent();
}

// Opens at any level; the conditions are tested only on confirming, by rebirth(), and a refusal
// leaves the dialog open.
void ZhuJueScene::showZhuanSheng() {
  std::vector<PromptButton> buttons;
  buttons.push_back({"zhuanshengyesbutton", "确定转生", 30,
                     [this] {
                       switch (GameDataHelper::rebirth(playerId())) {
                         // No refresh of the rows is needed, as a rebirth changes neither skill
                         // levels nor points.
                         case GameDataHelper::Rebirth::Done: clearPrompt(this, "rebirthdialog"); break;
                         case GameDataHelper::Rebirth::NoMoreRebirths: alert("已经达到主角最大转生数"); break;
                         case GameDataHelper::Rebirth::BelowCap: alert("主角满级才可以转生"); break;
                         case GameDataHelper::Rebirth::NotSaved: alertNotSaved("转生未能保存，请再试一次"); break;
                       }
                     },
                     true});
  showPrompt(this, "rebirthdialog", Depth::kListDialog,
             "少侠，主角满级可转生，转生后变1级，升级可再获得技能点，每次转生全队攻击力、防御力、生命值各+10%，"
             "主角等级上限+1",
             std::move(buttons), "zhuanshengclosebutton");
}

void ZhuJueScene::showZhuanZhi() {
  std::vector<PromptButton> buttons;
  buttons.push_back({"zhuanzhiyesbutton", "转换门派", 30,
                     [this] {
                       switch (GameDataHelper::payForSectChange(playerId())) {
                         case GameDataHelper::SectChange::Affordable:
                           // Spent by its first tap: a second one in the same frame finds no button.
                           clearPrompt(this, "sectchangedialog");
                           go::menPaiSelectScene(GameDataHelper::kSectChangePrice);
                           break;
                         case GameDataHelper::SectChange::NotEnoughYuanbao: alert("元宝不足"); break;
                       }
                     },
                     true});
  // The 200 in this text is written out and must be kept equal to kSectChangePrice.
  showPrompt(this, "sectchangedialog", Depth::kListDialog, "少侠，花费200元宝，即可拜入其他门派，是否转换门派？",
             std::move(buttons), "zhuanzhiclosebutton");
}

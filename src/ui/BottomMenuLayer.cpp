/*
 * Builds the bottom bar from one table, kPages, and turns taps on it into page changes. A tap
 * stores its page in _targetPage, then either goes straight to jumpPage() or, during a dungeon
 * run, through a prompt that calls jumpPage() on consent. The page to highlight is passed in the
 * global currentshowpage, which build() reads each time. Notifications drive the rest: one
 * rebuilds the bar, the other updates the server status overlay.
 */
#include "src/ui/BottomMenuLayer.h"

#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/Prompt.h"
#include "src/ui/RedDots.h"
#include "src/ui/ServerStatusOverlay.h"
#include "src/ui/Toast.h"

int currentshowpage = 0;

void resetBottomMenuArguments() {
  currentshowpage = 0;
}

namespace {

using namespace GameDataHelper;

// Depths within the menu (the status overlay's own are in its file).
constexpr int kConfirmationDepth = 500;
// Above the prompt's depth, so a toast stays readable while the question is open.
constexpr int kToastDepth = 5000;
constexpr const char* kConfirmation = "tuichuconfirm";

// One hit is enough for a dot, so the search stops at the first beast with something to do.
bool campaignDot(int p) {
  for (int beast = DailyBeast::BlackTortoise; beast <= DailyBeast::AzureDragon; ++beast)
    if (shenshouShoudHasHongDian(beast, p)) return true;
  return false;
}
bool heroesDot(int p) { return zhenrongShouldHasHongDian(p); }
bool trialsDot(int p) {
  return zhenlongQiJuShouldHasHongDian(p) || dixiachengShouldHasHongDian(p) || shouweixiangyangShouldHasHongDian(p) ||
         yitongjianghuShouldHasHongDian(p);
}
bool drawsDot(int p) { return freeqiyuShouldHasHongDian(p); }
// Daily quests are asked first; the achievements are gone through only when no daily quest calls
// for a dot.
bool questsDot(int p) {
  for (int quest = TaskType::FirstDailyQuest; quest <= TaskType::LastDailyQuest; ++quest)
    if (meirirenwuShouldHasHongDian(quest, p)) return true;
  for (int achievement = TaskType::FirstAchievement; achievement <= TaskType::LastAchievement; ++achievement)
    if (chengjiurenwuShouldHasHongDian(achievement, p)) return true;
  return false;
}

struct Page {
  const char* image;
  const char* pressed;
  bool (*dot)(int playerId);  // null: never a dot
  void (*open)();
};
// The row number is the page: build() uses it as the button's tag and position, and jumpPage() as
// the index. Rows must therefore stay in the order of BottomPage 0 to 5.
const Page kPages[BottomPage::kButtons] = {
    {"shouyetubiao.png", "shouyetubiao2.png", nullptr, [] { go::homeScene(); }},
    {"jianghutubiao.png", "jianghutubiao2.png", campaignDot, [] { go::jiangHuScene(); }},
    {"zhenrongtubiao.png", "zhenrongtubiao2.png", heroesDot, [] { go::allXiaKeScene(HeroListMode::Browse, 0); }},
    {"liliantubiao.png", "liliantubiao2.png", trialsDot, [] { go::liLianScene(); }},
    {"qiyutubiao.png", "qiyutubiao2.png", drawsDot, [] { go::qiYuScene(QiYuTab::HeroDraw); }},
    {"renwutubiao.png", "renwutubiao2.png", questsDot, [] { go::renWuScene(); }},
};

// The buttons' centres, up from the foot of the screen as the bar's layout
// gives them, and the height of their bases.
constexpr float kButtonsBelowTop = 1090;
constexpr float kBaseHeight = 110;

// clang-format off
const ui::Element kBar[] = {
  // key             parent  look                             at                          anchor             depth
  {"shouyechangtiao", "root", ui::pic("shouyechangtiao.png"), {ui::kHalf, ui::px(0)},    ui::kBottomMiddle, 2},
};
const ui::Element kDot[] = {
  {"hongdian",        "button", ui::pic("hongdian.png"),      {ui::fromEnd(15), ui::fromEnd(15)}, ui::kCentre, 2},
};
// clang-format on

}  // namespace

// The page is stored before the bar is created, so that build() finds it. It lives in a global,
// not in the bar: a later rebuild highlights whatever page was stored last.
BottomMenuLayer* BottomMenuLayer::createBottomMenuLayer(int page) {
  currentshowpage = page;
  return create();
}

BottomMenuLayer* BottomMenuLayer::create() { return eng::createAutoreleased<BottomMenuLayer>(); }

bool BottomMenuLayer::init() {
  if (!ui::Screen::init()) return false;
  // Only a bar built while the guide runs carries it.
  if (g_guideinprocess) go::xinShouGuideLayer(this);
  observe(Notify::kUpdateBottomMenu, [this](const eng::Value* object) { updateBottomMenu(object); });
  observe(Notify::kGameServerStatusChanged, [this](const eng::Value* object) { updateGameSeverMessage(object); });
  return true;
}

void BottomMenuLayer::updateMenus() { rebuild(); }

// Button centre plus half a base: on a screen 1136 high the centres lie at 46 and the edge at 46 +
// 55 = 101.
float BottomMenuLayer::topEdge(const eng::Size& visible) { return visible.height - kButtonsBelowTop + kBaseHeight / 2; }

void BottomMenuLayer::updateBottomMenu(const eng::Value*) { updateMenus(); }

void BottomMenuLayer::build() {
  const eng::Size v = visibleSize();
  ui::lay(root(), kBar, v);
  for (int page = 0; page < BottomPage::kButtons; ++page) {
    const Page& p = kPages[page];
    // Spreads six centres evenly between 60 units from the left and 60 from the right; the 5 is
    // the number of gaps. At width 640 they are 104 apart: 60, 164 and so on to 580.
    const eng::Vec2 at((v.width - 120) * page / 5 + 60, v.height - kButtonsBelowTop);
    eng::Sprite* base =
        eng::Sprite::createWithSpriteFrameName(page == currentshowpage ? "shouyeicondi2.png" : "shouyeicondi.png");
    base->setName("shouyeicondi");
    base->setPosition(at);
    root()->addChild(base, 3);

    eng::Sprite* button = eng::Sprite::createWithSpriteFrameName(p.image);
    button->setName("menubutton");
    button->setTag(page);
    button->setPosition(at);
    root()->addChild(button, 4);
    // Asked anew at each build, which is why a rebuild is enough to refresh the dots. The dot
    // becomes a child of the button, placed by the button's own size.
    if (p.dot && p.dot(playerId())) {
      ui::Laid inButton;
      inButton.add("button", button);
      ui::layMore(inButton, kDot, v);
    }

    ui::TouchHandlers h;
    // Button and page are captured by value, since the handlers run after the loop's variables are
    // gone.
    h.began = [this, button, page](const eng::Vec2& world) {
      if (!tapsEnabled() || !eng::touchInside(button, world)) return false;
      button->setSpriteFrame(kPages[page].pressed);
      return true;
    };
    // The normal picture comes back before any early return, or a finger lifted outside would
    // leave the button looking pressed. Taps are checked again because they may have been turned
    // off since the press began.
    h.ended = [this, button, page](const eng::Vec2&, bool inside) {
      button->setSpriteFrame(kPages[page].image);
      if (!inside || !tapsEnabled()) return;
      playButtonSound();
      // Stored before the branch: the prompt answers later, and its jumpPage() call has only this
      // field to tell it where to go.
      _targetPage = page;
      if (g_indixiacheng) {
        showInDiXiaChengAlert();
      } else {
        jumpPage();
      }
    };
    onTouch(button, std::move(h));
  }
}

// The range check also covers the starting value -1, so a call before any tap opens nothing.
void BottomMenuLayer::jumpPage() {
  // A tap on the page being shown opens it anew.
  if (_targetPage >= 0 && _targetPage < BottomPage::kButtons) kPages[_targetPage].open();
}

// A null object is shown as an empty text.
void BottomMenuLayer::showAlertMessage(const eng::Value* object) {
  ui::showToast(this, kToastDepth, object ? object->asString() : std::string());
}

// Opens no page itself. The first answer ends the run and jumps; the second has no handler, so the
// dungeon flag stays set and the next tap asks again.
void BottomMenuLayer::showInDiXiaChengAlert() {
  ui::showPrompt(this, kConfirmation, kConfirmationDepth,
                 "少侠，正在进行地下城挑战，中途退出将消耗本次挑战次数，确定退出吗？",
                 {"tuichuyesbutton", "确定退出", 30,
                  [this] {
                    // The attempt was counted when the dungeon was entered.
                    g_indixiacheng = false;
                    // The flag is already down when the page opens, so taps on the bar there are
                    // not questioned again.
                    jumpPage();
                  }},
                 {"tuichunobutton", "继续挑战", 30, nullptr});
}

// The phase arrives as text and is read as a number; a null object counts as phase 0.
void BottomMenuLayer::updateGameSeverMessage(const eng::Value* object) {
  ui::showServerStatus(this, object ? object->asInt() : 0);
}

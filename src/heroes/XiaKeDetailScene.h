#pragma once

#include <functional>
#include <optional>
#include <string>

#include "src/heroes/HeroRules.h"
#include "src/ui/HeroDots.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng
namespace ui {
class ScrollArea;
class TabRow;
}
class XiaKeLevelPart;
class XiaKeEquipmentPart;

// The hero shown by the hero screen; only createScene writes it.
extern int currentcardid;
// Puts the arguments above back as a fresh start has them.
void resetXiaKeDetailArguments();

// The hero screen: one hero's header and attributes over six tabs (level,
// grade, stars, skills, equipment, fortunes), each action a rule call whose
// outcome becomes a toast, a rebuild and the floating change labels.
class XiaKeDetailScene : public ui::Screen {
 public:
  enum Tab { kLevel = 1, kGrade, kStar, kSkills, kEquipment, kFortune };

  static eng::Scene* createScene(int cardId);
  static XiaKeDetailScene* create();

  // Redraws everything below the line-up strip from the database.
  void updateTabContent();
  void updateSkillTabContent();
  void updateZhuangBeiContent();
  void updateQiYuanContent();
  void updateBuyExpDan();  // the level tab's pill dialog
  // The floating labels of what changed since the last run.
  void updateCardShuXingChanges();

  // The actions the guide also starts directly, without the buttons' tests.
  void useJingYanDan(int pillLevel);
  void xiakeShengPin(bool guided = false);
  void xiakeShengXing(bool guided = false);
  void shengjiJiNeng(int slot);
  void yijianshengjiZhuangBei();

  int currentTab() const { return _tab; }
  void showTab(int tab);

 protected:
  bool prepare() override;
  void build() override;

 private:
  // Content of the tabs, each in its own file.
  void buildTabBar();
  bool tabHasDot(int tab);
  bool anyPieceHasDot();
  void buildHeader();
  void buildAttributePanel();
  void buildLineupButtons();

  void maxLevelUp();
  void levelButtonTapped(bool max, int pillLevel);
  friend class XiaKeLevelPart;
  friend class XiaKeFortunePart;
  friend class XiaKeSkillPart;
  friend class XiaKeGradePart;
  friend class XiaKeStarPart;
  friend class XiaKeEquipmentPart;

  // Shared behaviours.
  // Every button of the screen may also drag the skill list.
  eng::Node* button(eng::Node* node, std::function<void()> action);
  eng::Sprite* addSprite(eng::Node* parent, const std::string& frame, float x, float y, int depth,
                         const char* name = nullptr);
  // A picture whose frame is known only now, where its layout row puts it
  // (in `parent`'s size, or on the screen for a group), named as laid rows are.
  eng::Sprite* addSprite(eng::Node* parent, const std::string& frame, const ui::Element& row);
  // The pair of page tabs (and the rule under them) of the equipment and
  // fortune tabs' lower half: `selected` (0 or 1) in its selected look.
  void pageTabs(eng::Node* into, const char* name, int selected, const char* const (&captions)[2],
                const bool (&dots)[2], const std::function<void(int page)>& tapped);
  // A red dot on a button; a rebuild that places one leaves the line-up
  // strip alone, since the strip redraws itself from the same dots.
  void dot(eng::Node* on);
  // The red-dot tests of the build under way: one set of reads per build.
  reddots::HeroDots& heroDots() { return *_dots; }
  void freshDots() {
    if (!_rebuilding) _dots.emplace(playerId());
  }
  // A red dot in `parent` over the top-right corner of `board`.
  void cornerDot(eng::Node* parent, eng::Node* board, int depth);
  void silverShort();
  void materialSource(int kind, int level);
  void runQiangHuaAni();
  void runShengJiAni();
  void afterChange();  // flag, rebuild, labels
  void guideTapped();

  // The skill list, which every touch of the screen may drag.
  ui::ScrollArea* _skillList = nullptr;
  GameDataHelper::HeroRecord _hero;
  CardDataMap _current, _previous;
  int _tab = kLevel;
  eng::Node* _content = nullptr;
  eng::Node* _scroll = nullptr;
  eng::Node* _equipment = nullptr;
  eng::Node* _fortune = nullptr;
  eng::Node* _pillDialog = nullptr;
  eng::Node* _labels = nullptr;
  bool _jumpIn = true, _stripRefresh = false, _attributesChanged = false;
  bool _leaving = false;
  std::optional<reddots::HeroDots> _dots;
  bool _rebuilding = false;
  ui::TabRow* _tabs = nullptr;
  // The tabs that are parts of their own.
  ui::Parts _parts;
  XiaKeLevelPart& levelPart() const;
  XiaKeEquipmentPart& equipmentPart() const;
};

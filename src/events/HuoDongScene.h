#pragma once

#include <memory>
#include <vector>

#include "src/events/EventRows.h"
#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng
namespace ui {
class ScrollArea;
}

// The EventPage the events screen shows; written by createScene, an icon
// tap and the fund page's switch to the membership page.
extern int currenthuodongflag;
// Puts the argument above back as a fresh start has it.
void resetHuoDongArguments();

// What every page of the events screen fills: the header's title, hero art
// and description, the header node for what must not scroll, and the rows.
struct EventHeader {
  eng::Label* title = nullptr;
  eng::Sprite* art = nullptr;
  eng::Label* description = nullptr;
  eng::Node* node = nullptr;
};

// The events screen: a strip of five page icons with red dots over one page
// at a time (membership allowance, VIP welfare, fund, newbie gift, daily
// sign-in), each page a part in its own file.  The page scrolls up and down
// and the strip sideways, each move by the axis it moved more along; the
// chest reveal of the newbie gift lies over everything until it closes.
class HuoDongScene : public ui::Screen {
 public:
  static eng::Scene* createScene(int page);
  static HuoDongScene* create();
  ~HuoDongScene() override;

  // The strip, the header and the page of currenthuodongflag, from the database.
  void updatehuodongContent();
  void updatehuodongIcons();

  // For the pages.
  ui::ScrollArea* pageArea() const { return _pageArea; }
  const EventHeader& header() const { return _header; }
  // Adds row `index` of the page (the board's top edge at `top`, content
  // space), built by `fill` on the board when it comes into view; the rows
  // of a page just opened slide in.
  void addPageRow(int index, float top, const char* board, std::function<void(eng::Sprite* board)> fill);
  // A hero's head on a page opens the hero preview.
  void bindHeroHead(eng::Node* head);
  // What a claim stored: the shared reward pop-up over the screen, and the
  // cap's notice when the cap kept part.
  void showRewards(const std::vector<GameDataHelper::EventReward>& rewards, bool capped);
  // Opens page `page` after `delay` seconds, its rows in place.
  void switchPage(int page, float delay);

  // The chest reveal of rewards granted already, one a tap after the first.
  void showBuyResult(std::vector<GameDataHelper::EventReward> rewards);
  bool resultShowing() const { return _resultShowing; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  void getOneResult();
  void revealTapped();

  ui::Parts _pages;
  ui::ScrollArea* _iconArea = nullptr;
  ui::ScrollArea* _pageArea = nullptr;
  EventHeader _header;
  eng::Node* _pageHead = nullptr;
  eng::Node* _resultNode = nullptr;
  eng::Label* _resultCountLabel = nullptr;
  int _shownPage = 0;
  bool _pageOpened = false;

  // The reveal.
  std::vector<GameDataHelper::EventReward> _revealed;
  int _resultLeft = 0;
  bool _resultTapReady = false;
  bool _resultShowing = false;
};

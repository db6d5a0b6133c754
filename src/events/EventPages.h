#pragma once

#include <memory>

#include "src/ui/Tabs.h"

class HuoDongScene;

// The pages of the events screen, one part each: page 1 membership
// allowance, 5 VIP welfare, 6 yuanbao fund, 7 newbie gift, 8 daily sign-in.
// A page's build() fills the screen's header (`into` holds the header
// pieces of its own), adds its rows and sets the page's scroll limit.
std::unique_ptr<ui::Part> makeEventPage(int page, HuoDongScene& screen);

// The part every page is: it reaches the screen that shows it.
class EventPagePart : public ui::Part {
 public:
  explicit EventPagePart(HuoDongScene& screen);

 protected:
  HuoDongScene& events() const { return _events; }
  // The header's three texts and the art's picture.
  void fillHeader(const char* title, const char* art, bool mirrored, const char* description) const;

 private:
  HuoDongScene& _events;
};

std::unique_ptr<ui::Part> makeMembershipPage(HuoDongScene& screen);
std::unique_ptr<ui::Part> makeVipWelfarePage(HuoDongScene& screen);
std::unique_ptr<ui::Part> makeFundPage(HuoDongScene& screen);
std::unique_ptr<ui::Part> makeNewbieGiftPage(HuoDongScene& screen);
std::unique_ptr<ui::Part> makeSignInPage(HuoDongScene& screen);

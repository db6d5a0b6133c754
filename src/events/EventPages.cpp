/*
 * Maps page numbers to the functions that make the pages, and gives the pages a shared way to fill
 * the screen's header.
 */
#include "src/events/EventPages.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/events/HuoDongScene.h"

EventPagePart::EventPagePart(HuoDongScene& screen) : ui::Part(screen), _events(screen) {}

void EventPagePart::fillHeader(const char* title, const char* art, bool mirrored, const char* description) const {
  const EventHeader& h = _events.header();
  h.title->setString(title);
  h.art->setSpriteFrame(art);
  h.art->setFlippedX(mirrored);
  h.description->setString(description);
}

std::unique_ptr<ui::Part> makeEventPage(int page, HuoDongScene& screen) {
  switch (page) {
    case 1: return makeMembershipPage(screen);
    case 5: return makeVipWelfarePage(screen);
    case 6: return makeFundPage(screen);
    case 7: return makeNewbieGiftPage(screen);
    case 8: return makeSignInPage(screen);
    // Numbers without a page, 2 to 4 among them, give null, so a caller has to allow for it.
    default: return nullptr;
  }
}

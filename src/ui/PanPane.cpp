/*
 * Tells a drag from a tap on one pane: the touch start decides whether the pane takes it, moves
 * shift the panned node, and the end reports a tap if nothing moved.
 */
#include "src/ui/PanPane.h"

#include <memory>

#include "engine/input/TouchBinding.h"
#include "engine/scene/Node.h"
#include "src/ui/Screen.h"

namespace ui {

eng::Node* bindPan(Screen& screen, eng::Node* pane, PanSpec spec) {
  struct Touch {
    eng::Vec2 last;
    bool moved = false;
  };
  // The three callbacks outlive this call and work on the same touch, so its state is shared.
  auto touch = std::make_shared<Touch>();
  auto s = std::make_shared<PanSpec>(std::move(spec));
  Screen* owner = &screen;
  return screen.onTouch(
      pane, {[owner, pane, touch, s](const eng::Vec2& at) {
               if (!owner->tapsEnabled() || !eng::touchInside(pane, at)) return false;
               if (s->claims && !s->claims(at)) return false;
               *touch = {at, false};
               return true;
             },
             [touch, s](const eng::Vec2& at) {
               if (at == touch->last) return;
               touch->moved = true;
               eng::Node* panned = s->panned ? s->panned() : nullptr;
               if (panned && (!s->canPan || s->canPan())) panned->setPosition(panned->getPosition() + (at - touch->last));
               // Updated even while panning is not allowed, so the node does not jump by the
               // missed distance when it is allowed again.
               touch->last = at;
             },
             [owner, touch, s](const eng::Vec2& at, bool) {
               if (touch->moved || !owner->tapsEnabled()) return;
               owner->playButtonSound();
               if (s->tapped) s->tapped(at);
             }});
}

}  // namespace ui

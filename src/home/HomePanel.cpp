/*
 * Holds what the hub's pop-up panels share: one root node per panel, hung under the hub's root on
 * the first opening and afterwards only emptied and refilled. A derived open() begins with
 * openBack(), lays its elements on the back it returns and binds them through button(), which
 * hands them to the turntable.
 */
#include "src/home/HomePanel.h"

#include "engine/scene/Sprite.h"
#include "src/home/HomeCarousel.h"
#include "src/ui/Screen.h"
#include "src/ui/ScreenShade.h"

namespace {
// Above the turntable and the hub's buttons, under the bars.
constexpr int kPanelDepth = 500;
}  // namespace

HomePanel::HomePanel(ui::Screen& hub, HomeCarousel& carousel, const char* name)
    : _hub(hub), _carousel(carousel), _name(name) {}

void HomePanel::close() {
  // Before the first opening there is no root, and closing does nothing.
  if (_root) _root->removeAllChildren();
}

eng::Node* HomePanel::openBack(const char* back) {
  if (!_root) {
    _root = eng::Node::create();
    _root->setName(_name);
    _hub.root()->addChild(_root, kPanelDepth);
  } else {
    _root->removeAllChildren();
  }
  const eng::Size v = _hub.visibleSize();
  eng::Sprite* shade = makeScreenShade(v);
  shade->setName("panelshade");
  _root->addChild(shade, 1);
  button(shade, nullptr);
  eng::Sprite* board = eng::Sprite::createWithSpriteFrameName(back);
  board->setPosition(v.width / 2, v.height / 2);
  _root->addChild(board, 2);
  return board;
}

eng::Node* HomePanel::button(eng::Node* node, std::function<void()> action) {
  return _carousel.button(node, std::move(action));
}

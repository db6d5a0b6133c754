/*
 * Shows a placeholder for a destination, either as a whole scene or as a pop-up. Both draw through
 * one shared builder and differ in the button's action: the scene goes home, the pop-up closes
 * itself. The scene also listens for the new-player guide's taps and lays the guide over itself.
 */
#include "src/app/StandIn.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/app/StandInGuide.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

namespace app {

namespace {

// Name, arguments and one gold button, centred on the screen.
void buildStandIn(ui::Screen& screen, const std::string& destination, const std::string& arguments,
                  const char* button, const std::string& caption, std::function<void()> action) {
  // The rows sit 120 and 40 above the centre and 100 below it. StandInLevelScene puts its own
  // buttons from 200 below, so moving this one down would make them meet.
  const eng::Size v = screen.visibleSize();
  eng::Label* title = ui::label(destination, 40);
  title->setName("standintitle");
  title->setPosition(v.width / 2, v.height / 2 + 120);
  screen.root()->addChild(title, 1);
  // Empty arguments leave just the "not open yet" note; otherwise the note follows them.
  eng::Label* args = ui::label(arguments.empty() ? "（尚未开放）" : arguments + "（尚未开放）", 26, {220, 200, 160});
  args->setName("standinarguments");
  args->setMaxLineWidth(v.width - 80);
  args->setPosition(v.width / 2, v.height / 2 + 40);
  screen.root()->addChild(args, 1);
  eng::Sprite* b = ui::goldButton(button, caption);
  b->setPosition(v.width / 2, v.height / 2 - 100);
  screen.root()->addChild(b, 2);
  screen.onTap(b, std::move(action));
}

}  // namespace

StandInScene* StandInScene::create(const std::string& destination, const std::string& arguments) {
  return eng::createAutoreleased<StandInScene>(destination, arguments);
}

eng::Scene* StandInScene::createScene(const std::string& destination, const std::string& arguments) {
  eng::Scene* scene = eng::Scene::create();
  StandInScene* layer = create(destination, arguments);
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

bool StandInScene::init(const std::string& destination, const std::string& arguments) {
  // Stored before Screen::init, so the strings are in place whenever the base class calls build.
  _destination = destination;
  _arguments = arguments;
  setName("standin");
  return Screen::init();
}

void StandInScene::build() {
  buildStandIn(*this, _destination, _arguments, "standinback", "返回主城", [] { go::homeScene(); });
  observe(Notify::kXinShouGuideTapped, [this](const eng::Value*) { answerGuideTap(*this); });
  layGuideOver(*this);
}

StandInLayer* StandInLayer::create(const std::string& destination, const std::string& arguments) {
  return eng::createAutoreleased<StandInLayer>(destination, arguments);
}

bool StandInLayer::init(const std::string& destination, const std::string& arguments) {
  _destination = destination;
  _arguments = arguments;
  setName("standinpopup");
  return Popup::init();
}

void StandInLayer::build() {
  buildStandIn(*this, _destination, _arguments, "standinclose", "关闭", [this] { close(); });
}

void standIn(const std::string& destination, const std::string& arguments) {
  eng::logTagged(eng::LogLevel::Info, "app", "%s is not built yet; showing its stand-in", destination.c_str());
  eng::Director::getInstance()->replaceScene(StandInScene::createScene(destination, arguments));
}

// Returns null when there is no parent or the layer could not be made. Otherwise the layer is
// already a child of the parent, and the caller must not add it again.
eng::Node* standInPopup(eng::Node* parent, int depth, const std::string& destination, const std::string& arguments) {
  if (!parent) return nullptr;
  eng::logTagged(eng::LogLevel::Info, "app", "%s is not built yet; showing its stand-in", destination.c_str());
  StandInLayer* layer = StandInLayer::create(destination, arguments);
  if (layer) parent->addChild(layer, depth);
  return layer;
}

}  // namespace app

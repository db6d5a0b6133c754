/*
 * Drives the engine's singletons without a window: it resets them, steps the main loop with a
 * fixed frame length and feeds touches to the real dispatcher. Finding a node by name, turning it
 * into a world point and pressing there make up a tap, which fails when an unrelated node takes
 * the press. The engine, the log sink and the screenshot hook are shared by the whole process, so
 * two hosts alive at once would disturb each other.
 */
#include "host/headless/HeadlessHost.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "engine/services/DrawingLayerReset.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng::headless {
namespace {

HeadlessHost::ScreenshotHook& screenshotHook() {
  static HeadlessHost::ScreenshotHook hook;
  return hook;
}

std::string typeName(const Node* node) {
  int status = 0;
  // The demangler allocates the name, so it is freed below; on failure the pointer is null, which
  // free accepts.
  char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : "node";
  std::free(name);
  return out;
}

// A node as a person finds it on the screen: its name and tag, and the
// nearest named node that holds it.
std::string describeNode(const Node* node) {
  const auto named = [](const Node* n) {
    std::string out = "'" + n->getName() + "'";
    if (n->getTag() != Node::INVALID_TAG) out += " (tag " + std::to_string(n->getTag()) + ")";
    return out;
  };
  std::string out = node->getName().empty() ? "an unnamed " + typeName(node) : named(node);
  // Stops at the first named ancestor, passing over unnamed ones and screenroot, so the text reads
  // like 'ok' (tag 3) in 'shop'.
  for (const Node* p = node->getParent(); p; p = p->getParent())
    if (!p->getName().empty() && p->getName() != "screenroot") {
      out += " in " + named(p);
      break;
    }
  return out;
}

// Runs at both ends of a host's life; engine state that is not reset here carries over to the next
// host.
void resetEngine() {
  Director::getInstance()->resetForTests();
  UserDefault::destroyInstance();
  FileUtils::getInstance()->resetForTests();
  Random::clearScripts();
  resetDrawingLayerForTests();
}

}  // namespace

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) : _options(std::move(options)) {
  // Comes first, because the steps below configure the very singletons this resets.
  resetEngine();
  setDebugLogging(_options.debugLog);
  setLogSink([this](LogLevel level, const std::string& tag, const std::string& line) {
    _log.push_back(LogLine{level, tag, line});
  });

  _writableDir = _options.writableDir;
  if (_writableDir.empty()) {
    // mkdtemp fills in the X's in place. If it fails, the path stays empty and nothing is marked
    // for removal; a folder given by the caller is not marked either, so the destructor leaves it
    // alone.
    std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-headless-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) {
      _writableDir = made;
      _ownsWritableDir = true;
    }
  }
  FileUtils* fu = FileUtils::getInstance();
  fu->setWritablePath(_writableDir);
  for (const auto& p : _options.searchPaths) fu->addSearchPath(p);

  Director* d = Director::getInstance();
  d->setDesignSize(Size(640, 1136));
  d->setAnimationInterval(_options.frameDt);
}

HeadlessHost::~HeadlessHost() {
  // The sink writes into this object, so it is removed before the members go, but after the reset,
  // whose log lines still reach a live _log.
  resetEngine();
  setLogSink(nullptr);
  setDebugLogging(false);
  if (_ownsWritableDir) {
    std::error_code ec;
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_writableDir, ec);
  }
}

void HeadlessHost::runScene(Scene* scene) {
  Director* d = Director::getInstance();
  if (!d->getRunningScene()) {
    d->runWithScene(scene);
  } else {
    d->replaceScene(scene);
    // Replacing a scene thus costs one frame of game time; starting the first one costs none.
    step();
  }
}

Scene* HeadlessHost::runningScene() const { return Director::getInstance()->getRunningScene(); }

void HeadlessHost::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Frames here run far faster than the loader thread decodes, so a load
    // asked for in one frame is let finish before the next: every run then
    // sees its images arrive on the same frame, as on a quick device.
    TextureCache::getInstance()->waitForLoaderIdle();
    Director::getInstance()->mainLoop(_options.frameDt);
  }
}

void HeadlessHost::stepSeconds(float seconds) {
  // Whole frames; the slack keeps 0.5 s at 60 fps at exactly 30 frames.
  const int frames = static_cast<int>(std::ceil(seconds / _options.frameDt - 1e-4));
  step(std::max(0, frames));
}

std::vector<Node*> HeadlessHost::findAll(const std::string& name, int tag) const {
  std::vector<Node*> out;
  Scene* scene = runningScene();
  if (!scene) return out;
  scene->walk([&](Node* n) {
    if (n->getName() == name && (tag == Node::INVALID_TAG || n->getTag() == tag)) out.push_back(n);
    return true;
  });
  return out;
}

Node* HeadlessHost::find(const std::string& name, int tag) const {
  Scene* scene = runningScene();
  if (!scene) return nullptr;
  // Front-most = last in drawing order, where children below z 0 come
  // before their parent.
  Node* best = nullptr;
  // Each match overwrites best, so the last one visited wins. If a node and its child share the
  // name, the child wins at z 0, but the node wins when the child is at z -1. Visibility is not
  // checked.
  std::function<void(Node*)> visit = [&](Node* n) {
    const auto& kids = n->getChildrenInOrder();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) visit(kids[i]);
    if (n->getName() == name && (tag == Node::INVALID_TAG || n->getTag() == tag)) best = n;
    for (; i < kids.size(); ++i) visit(kids[i]);
  };
  visit(scene);
  return best;
}

Vec2 HeadlessHost::worldCentre(const Node* node) {
  const Size& s = node->getContentSize();
  return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

bool HeadlessHost::tap(const std::string& name, int tag) {
  Node* n = find(name, tag);
  if (!n) {
    _tapError = "tap: no node named '" + name + "'" + (tag == Node::INVALID_TAG ? "" : " with tag " + std::to_string(tag)) +
                " in the running scene";
    logTagged(LogLevel::Warn, "headless", "%s", _tapError.c_str());
    return false;
  }
  return tapNode(n);
}

// Presses, asks the dispatcher who took the press, then either releases or cancels. A null node
// returns false with an empty error text.
bool HeadlessHost::tapNode(const Node* node) {
  _tapError.clear();
  if (!node) return false;
  const Vec2 at = worldCentre(node);
  touchDown(at);
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  const std::vector<Node*> takers = dispatcher->takersOf();
  // Climbs from the target through its parents: tapping a label inside a button counts as a hit
  // when the button is the taker.
  const auto holds = [node](const Node* taker) {
    for (const Node* n = node; n; n = n->getParent())
      if (n == taker) return true;
    return false;
  };
  // Nothing taking the press is no cover: a label or a waiting button.
  if (takers.empty() || std::any_of(takers.begin(), takers.end(), holds)) {
    touchUp(at);
    return true;
  }
  dispatcher->handleTouchCancelled(at);
  // The takers come front-most first; the first is the one on top.
  _tapError = "tap: " + describeNode(node) + " is covered at its centre (" + std::to_string(std::lround(at.x)) + ", " +
              std::to_string(std::lround(at.y)) + "): " + describeNode(takers.front()) +
              " lies on top and takes the touch";
  logTagged(LogLevel::Error, "headless", "%s", _tapError.c_str());
  std::fprintf(stderr, "%s\n", _tapError.c_str());
  return false;
}

bool HeadlessHost::tapPoint(const Vec2& p) {
  const bool taken = touchDown(p);
  touchUp(p);
  return taken;
}

void HeadlessHost::drag(const Vec2& from, const Vec2& to, int steps) {
  touchDown(from);
  // Zero or fewer steps become one, so there is at least one move. With 4 steps from x 0 to x 100
  // the moves land on 25, 50, 75 and 100; no frame runs in between.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(from + (to - from) * t);
  }
  touchUp(to);
}

bool HeadlessHost::wheel(const Vec2& p, float notches) {
  // The sign flips: two notches up reach the dispatcher as -2 * kWheelNotch.
  return Director::getInstance()->getEventDispatcher()->handleWheel(p, -notches * kWheelNotch);
}

bool HeadlessHost::touchDown(const Vec2& p) { return Director::getInstance()->getEventDispatcher()->handleTouchBegan(p); }
void HeadlessHost::touchMove(const Vec2& p) { Director::getInstance()->getEventDispatcher()->handleTouchMoved(p); }
void HeadlessHost::touchUp(const Vec2& p) { Director::getInstance()->getEventDispatcher()->handleTouchEnded(p); }

// Looks at one line's text at a time: tags are not searched, and a fragment spanning two lines is
// not found.
bool HeadlessHost::logContains(const std::string& fragment) const {
  for (const auto& l : _log)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void HeadlessHost::setScreenshotHook(ScreenshotHook hook) { screenshotHook() = std::move(hook); }

bool HeadlessHost::screenshot(const std::string& path) {
  if (!screenshotHook()) {
    logTagged(LogLevel::Warn, "headless", "screenshot: no software renderer linked; %s not written", path.c_str());
    return false;
  }
  return screenshotHook()(path);
}

}  // namespace eng::headless

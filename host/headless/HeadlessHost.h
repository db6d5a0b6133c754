#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {
class Scene;
}

namespace eng::headless {

struct LogLine {
  LogLevel level;
  std::string tag;
  std::string text;
};

// Runs the game's code without a window: frames are stepped on demand with a
// fixed dt, touches go through the real dispatcher, and the log is kept.
// One host at a time; constructing it starts from a clean engine and its
// destructor leaves one behind, so each test gets a fresh process's state.
class HeadlessHost {
 public:
  struct Options {
    // Where settings and the database go; empty: a fresh temporary folder,
    // removed again with the host.
    std::string writableDir;
    // Added, in order, to the file search path (relative to the assets).
    std::vector<std::string> searchPaths{"res", "sound", "particle", "fonts", "configdata"};
    // Frame length of step().
    float frameDt = 1.0f / 60;
    // Debug lines reach the captured log too.
    bool debugLog = false;
  };

  HeadlessHost();
  explicit HeadlessHost(Options options);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Makes `scene` the running one (at once if none runs yet, else at the end
  // of a stepped frame, which this call steps).
  void runScene(Scene* scene);
  Scene* runningScene() const;

  void step(int frames = 1);
  // Steps whole frames until at least `seconds` have passed.
  void stepSeconds(float seconds);
  float frameDt() const { return _options.frameDt; }

  // The front-most node (in touch order) with that name, and that tag unless
  // it is INVALID_TAG, anywhere in the running scene; nullptr if none.
  Node* find(const std::string& name, int tag = Node::INVALID_TAG) const;
  // Every match, in drawing order.
  std::vector<Node*> findAll(const std::string& name, int tag = Node::INVALID_TAG) const;
  // The centre of the node's content rectangle, in world coordinates.
  static Vec2 worldCentre(const Node* node);

  // A press and release at the node's world centre through the dispatcher,
  // as a finger gives it.  False (and the reason logged and kept in
  // lastTapError) when no such node exists, or when what takes the press
  // there is some other node lying on top, neither the node nor one that
  // holds it; that press is then withdrawn, so nothing acts.  Time does not
  // advance.
  bool tap(const std::string& name, int tag = Node::INVALID_TAG);
  bool tapNode(const Node* node);
  const std::string& lastTapError() const { return _tapError; }
  // Returns whether some listener took the press.
  bool tapPoint(const Vec2& p);
  // Press at `from`, `steps` moves along the line, release at `to`.
  void drag(const Vec2& from, const Vec2& to, int steps = 8);
  // The mouse wheel at p, as the window sends it: `notches` up (negative:
  // down).  Returns whether something scrolled.
  bool wheel(const Vec2& p, float notches);
  bool touchDown(const Vec2& p);
  void touchMove(const Vec2& p);
  void touchUp(const Vec2& p);

  const std::vector<LogLine>& logLines() const { return _log; }
  bool logContains(const std::string& fragment) const;
  void clearLog() { _log.clear(); }

  const std::string& writableDir() const { return _writableDir; }

  // Drawing to an image file is provided by whoever links a software
  // renderer; without one screenshot() logs and returns false.
  using ScreenshotHook = std::function<bool(const std::string& path)>;
  static void setScreenshotHook(ScreenshotHook hook);
  bool screenshot(const std::string& path);

 private:
  Options _options;
  std::string _writableDir;
  bool _ownsWritableDir = false;
  std::vector<LogLine> _log;
  std::string _tapError;
};

}  // namespace eng::headless

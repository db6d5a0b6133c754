/*
 * Reads a script line by line and turns each line into calls on the headless host. The run stops
 * at the first failing line or at quit, and every way out first settles open network requests. A
 * command is matched by its name and argument count together, its numbers are checked before the
 * host acts on them, and trouble is reported in the Result.
 */
#include "host/headless/HeadlessScript.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Label.h"

namespace eng::headless {

namespace {

HeadlessScript::OpenHook& openHook() {
  static HeadlessScript::OpenHook hook;
  return hook;
}

// The longest a single line may run the game (an hour of game time), the
// most frames and the most moves of a drag: a script asking for more is
// refused, not left to run for ever.
constexpr float kMostSeconds = 3600;
// An hour at 60 frames a second, 216000, which the error text of step repeats.
constexpr int kMostFrames = 3600 * 60;
constexpr int kMostMoves = 10000;

bool toFloat(const std::string& s, float& out) {
  std::istringstream in(s);
  in >> out;
  // Reading must reach the end of the word, so "1.5" passes and "1.5x" does not. The integer form
  // below refuses "3.5" in the same way, as it stops at the point.
  return in && in.eof() && std::isfinite(out);
}

bool toInt(const std::string& s, int& out) {
  std::istringstream in(s);
  in >> out;
  return in && in.eof();
}

}  // namespace

void HeadlessScript::setOpenHook(OpenHook hook) { openHook() = std::move(hook); }

HeadlessScript::Result HeadlessScript::runLine(const std::string& line, int lineNo) {
  Result r;
  r.line = lineNo;
  std::istringstream in(line);
  std::vector<std::string> w;
  // White space splits the words, so a node name with a blank in it cannot be given; a carriage
  // return at the end of the line drops out here.
  for (std::string word; in >> word;) w.push_back(word);
  if (w.empty() || w[0][0] == '#') return r;
  auto fail = [&](const std::string& why) {
    r.ok = false;
    r.error = why;
    return r;
  };
  const std::string& cmd = w[0];
  const std::size_t args = w.size() - 1;

  if (cmd == "quit" && args == 0) {
    r.quit = true;
    return r;
  }
  if (cmd == "advance" && args == 1) {
    float s = 0;
    if (!toFloat(w[1], s) || s < 0 || s > kMostSeconds)
      return fail("advance needs a number of seconds up to 3600, not '" + w[1] + "'");
    _host.stepSeconds(s);
    return r;
  }
  if (cmd == "step" && args == 1) {
    int n = 0;
    if (!toInt(w[1], n) || n < 0 || n > kMostFrames)
      return fail("step needs a number of frames up to 216000, not '" + w[1] + "'");
    _host.step(n);
    return r;
  }
  if (cmd == "tap" && (args == 1 || args == 2)) {
    int tag = Node::INVALID_TAG;
    if (args == 2 && !toInt(w[2], tag)) return fail("tap: the tag must be a number, not '" + w[2] + "'");
    if (!_host.tap(w[1], tag)) return fail(_host.lastTapError());
    return r;
  }
  if (cmd == "tap-point" && args == 2) {
    float x = 0, y = 0;
    if (!toFloat(w[1], x) || !toFloat(w[2], y)) return fail("tap-point needs two numbers");
    // The result is not checked, so a tap that nothing takes does not fail the line; the same goes
    // for wheel.
    _host.tapPoint(Vec2(x, y));
    return r;
  }
  if (cmd == "drag" && (args == 4 || args == 5)) {
    float v[4];
    for (int i = 0; i < 4; ++i)
      if (!toFloat(w[static_cast<std::size_t>(i) + 1], v[i])) return fail("drag needs four numbers");
    int moves = 8;
    if (args == 5 && (!toInt(w[5], moves) || moves < 1 || moves > kMostMoves))
      return fail("drag: moves must be a positive number up to 10000");
    _host.drag(Vec2(v[0], v[1]), Vec2(v[2], v[3]), moves);
    return r;
  }
  if (cmd == "wheel" && args == 3) {
    float x = 0, y = 0, notches = 0;
    if (!toFloat(w[1], x) || !toFloat(w[2], y) || !toFloat(w[3], notches)) return fail("wheel needs three numbers");
    _host.wheel(Vec2(x, y), notches);
    return r;
  }
  if (cmd == "screenshot" && args == 1) {
    if (!_host.screenshot(w[1])) return fail("screenshot: could not write '" + w[1] + "'");
    return r;
  }
  if (cmd == "wait" && args == 2) {
    float s = 0;
    if (!toFloat(w[2], s) || s < 0 || s > kMostSeconds)
      return fail("wait needs a number of seconds up to 3600, not '" + w[2] + "'");
    // Counted in frames: a float sum of frame lengths stops growing long
    // before an hour and would never reach the end.
    const long frames = std::lround(std::ceil(s / _host.frameDt()));
    for (long f = 0; f < frames && !_host.find(w[1]); ++f) _host.step();
    if (!_host.find(w[1])) return fail("wait: no node named '" + w[1] + "' after " + w[2] + " s");
    return r;
  }
  if (cmd == "wait-gone" && args == 2) {
    float s = 0;
    if (!toFloat(w[2], s) || s < 0 || s > kMostSeconds)
      return fail("wait-gone needs a number of seconds up to 3600, not '" + w[2] + "'");
    // The loopback servers answer from the frame loop, so frames must go on
    // while the worker waits for them.
    const auto start = std::chrono::steady_clock::now();
    // Two clocks bound the wait: while a request is pending, the real time since the command began
    // counts; otherwise the game time of frames stepped with nothing pending does. With a limit of
    // 5 s, frames run during a request add nothing to the simulated 5.
    float simulated = 0;
    while (_host.find(w[1])) {
      if (HttpClient::getInstance()->pending() > 0) {
        if (std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count() >= s) break;
        // Gives the worker real time; without the pause, frames would race through while it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      } else {
        if (simulated >= s) break;
        simulated += _host.frameDt();
      }
      _host.step();
    }
    if (_host.find(w[1])) return fail("wait-gone: a node named '" + w[1] + "' is still there after " + w[2] + " s");
    return r;
  }
  if (cmd == "open" && args == 1) {
    if (!openHook()) return fail("open: this run has no game to open places in");
    if (!openHook()(w[1])) return fail("open: no place named '" + w[1] + "'");
    // Lets a scene change asked for by the place take effect before the next line looks at the
    // scene.
    _host.step();
    return r;
  }
  if (cmd == "expect" && args == 1) {
    if (!_host.find(w[1])) return fail("expect: no node named '" + w[1] + "' in the running scene");
    return r;
  }
  if (cmd == "expect-no" && args == 1) {
    if (_host.find(w[1])) return fail("expect-no: a node named '" + w[1] + "' is in the running scene");
    return r;
  }
  if (cmd == "expect-text" && args >= 2) {
    // The wanted text is cut from the raw line, since the split words have lost their spacing. The
    // search starts past the 11 characters of the command, so a label named text is not found
    // inside expect-text itself. In "expect-text title Go now", the wanted text is "Go now".
    const std::size_t at = line.find(w[1], line.find("expect-text") + 11) + w[1].size();
    std::string want = line.substr(at);
    want.erase(0, want.find_first_not_of(' '));
    want.erase(want.find_last_not_of(" \r") + 1);
    Node* n = _host.find(w[1]);
    // A cast of null gives null, so a missing node and one that is not a label fail alike; only
    // the front-most node of that name is tried.
    auto* label = dynamic_cast<Label*>(n);
    if (!label) return fail("expect-text: no label named '" + w[1] + "' in the running scene");
    if (label->getString() != want)
      return fail("expect-text: '" + w[1] + "' shows '" + label->getString() + "', not '" + want + "'");
    return r;
  }
  return fail("unknown command or wrong number of arguments: '" + line + "'");
}

void HeadlessScript::settle() {
  // A request still out when the run ends would be answered by no frame and
  // held for ever; the loopback servers answer from the frame loop, so frames
  // go on (in real time, a few seconds at most) until every request is done.
  const auto start = std::chrono::steady_clock::now();
  // The ten second cap lets the run end even if a request never finishes. The frames stepped here
  // advance the game, so the scene may change after the last script line.
  while (HttpClient::getInstance()->pending() > 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    _host.step();
  }
}

HeadlessScript::Result HeadlessScript::run(std::istream& in) {
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number matches the line in the script.
    ++lineNo;
    Result r = runLine(line, lineNo);
    if (!r.ok) {
      logTagged(LogLevel::Error, "headless", "script line %d: %s", lineNo, r.error.c_str());
      settle();
      return r;
    }
    if (r.quit) {
      settle();
      return r;
    }
  }
  settle();
  // Reached when the input ends without quit: the result carries the number of lines read, 0 for
  // an empty script.
  Result done;
  done.line = lineNo;
  return done;
}

}  // namespace eng::headless

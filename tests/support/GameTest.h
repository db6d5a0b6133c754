#pragma once

// The shared fixture of tests that drive the game: a headless host, a fresh
// encrypted database with a new player's rows (as the first run writes them),
// the shipped tables, and helpers that show screens, tap buttons by name,
// read labels and step the clock.  Every global, singleton, clock and zone
// is put back before and after each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "tests/support/DatabaseKey.h"
#include "tests/support/PlayerBuilder.h"
#include "tests/support/PlayerReader.h"

namespace eng {
class Label;
}

namespace support {

// Puts back every global of the game, the settings store, the clock, the
// time zone, the server time, the notification observers and the caches
// that live across screens.
void resetEverything();

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The new player; grants go through the rules.
  PlayerBuilder player() { return PlayerBuilder(playerId); }
  // What the player holds, read from the database as it stands.
  PlayerReader held() const { return PlayerReader(playerId); }

  // Starts the test again on a new player, a new host and put-back globals:
  // for a table of cases that each need the state a test starts from.
  void freshState();

  // Collects the notifications of that name (their text, "" for none)
  // until the test ends.
  void listen(const std::string& name);
  const std::vector<std::string>& heard(const std::string& name) { return _heard[name]; }

  // Makes a fresh scene holding a new T (T::create()) the running one.
  template <class T>
  T* show() {
    eng::Scene* scene = eng::Scene::create();
    T* layer = T::create();
    if (!layer) return nullptr;
    scene->addChild(layer);
    host->runScene(scene);
    return layer;
  }
  // Calls a navigation function and lets its scene switch happen.
  void open(const std::function<void()>& destination);

  // Scrolls the lists of the running screen as a player would, a little at
  // a time from where they stand, until a node of that name (and tag) is
  // built and shows well inside its list, clear of the bars at its edges.
  // Returns the node, or null (and a failure) when no scrolling shows one.
  eng::Node* scrollToShow(const std::string& name, int tag = eng::Node::INVALID_TAG);

  // The node's content rectangle in world coordinates (for checks that one
  // thing on screen lies inside or clear of another).
  static eng::Rect boxOnScreen(const eng::Node* node);

  // Taps the front-most node of that name; fails the test when there is
  // none or when another node on top takes the touch.
  void tap(const std::string& name);
  // The same for the node of that name and tag.
  void tap(const std::string& name, int tag);
  // A finger on the place where that node lies, taken by whatever lies on
  // top there (a shade, a cover): for checks that what is covered does not
  // act.  Fails the test when there is no such node.
  void tapOver(const std::string& name, int tag = eng::Node::INVALID_TAG);
  // The text of the label of that name ("" and a failure when there is none).
  std::string textOf(const std::string& name);
  bool has(const std::string& name) const { return host->find(name) != nullptr; }
  // Steps frames until `done` holds or `seconds` of them have passed; returns `done()`.
  bool stepUntil(const std::function<bool()>& done, float seconds = 10);
  // Steps until a node of that name shows up.
  eng::Node* waitFor(const std::string& name, float seconds = 10);
  // The layer of type T in the running scene, or null.
  template <class T>
  T* screen() const {
    T* found = nullptr;
    if (eng::Scene* s = host->runningScene())
      s->walk([&](eng::Node* n) {
        if (found) return false;
        found = dynamic_cast<T*>(n);
        return found == nullptr;
      });
    return found;
  }
  // Draws the running scene with the software renderer and saves it as
  // screenshots/<name>.png under the build folder, for a person to look at;
  // returns the path ("" and a failure when it could not be written).
  std::string snapshot(const std::string& name);
  // What a picture shows, read from the nodes drawn: the rectangle a node
  // covers on the screen (its content box through every parent's transform),
  // and checks that a node is drawn wholly inside the screen (every one of
  // that name, each visible with its parents) and that two drawn boxes do
  // not overlap.
  static eng::Rect screenBox(const eng::Node* node);
  void expectOnScreen(const std::string& name);
  void expectApart(const eng::Node* a, const eng::Node* b);
  // That `inner`'s drawn box lies wholly inside `outer`'s (an icon in its
  // frame, a label on its plate).
  void expectWithin(const eng::Node* inner, const eng::Node* outer);
  // The share of a bar that its fill shows: the fill's drawn width over the
  // width it has unscaled.
  static float filledShare(const eng::Node* fill);
  // The nodes of that name (count of them), each inside the screen and
  // clear of the one before it.
  void expectInARow(const std::string& name, size_t count);
  // The first node of that name below `root` (null when there is none).
  static eng::Node* descendant(eng::Node* root, const std::string& name);

  // Runs one SQL statement on the game database (a state no rule reaches);
  // fails the test when it does not run.
  void exec(const std::string& sql);
  // Writes columns of the player's row: "level=5,zhuansheng=1".
  void playerColumns(const std::string& assignments);

  // Button sounds asked for since the test began.
  int buttonSounds() const;

  // Stops the device clock at a local date-time text; advanceClock moves it.
  void clockAt(const std::string& localTime);
  void advanceClock(int64_t seconds) { clockSeconds += seconds; }

  // Error lines logged since the test began (or since the last clear).
  std::vector<std::string> errorLines() const;
  // Which screen the running scene shows (not what lies over it): the name
  // of a stand-in's destination, or the class of a built screen ("" when
  // the scene holds no screen).
  std::string screenName() const;

  std::unique_ptr<eng::headless::HeadlessHost> host;
  int playerId = 0;
  int64_t clockSeconds = 0;

 private:
  std::map<std::string, std::vector<std::string>> _heard;
};

}  // namespace support

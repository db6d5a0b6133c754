#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TimeHelper.h"
#include "src/home/HomeScene.h"
#include "tests/support/GameTest.h"

namespace hometest {

// The game fixture with the home hub opened as a player meets it, but for
// the server-time request: the last one was just made, so the hub's time
// layer stays empty and takes no touch.  It hands the hub back once its
// buttons have come in.
class HubTest : public support::GameTest {
 protected:
  HomeScene* openHub() {
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);
    open([] { go::homeScene(); });
    host->stepSeconds(0.8f);  // the line-up buttons have slid out and the top ones popped in
    return screen<HomeScene>();
  }
  // A player past guide 1, whose hub lays no guide.
  HomeScene* openPlainHub() {
    player().finishedGuide(1);
    return openHub();
  }
  // How often, since the audio calls were last cleared, an operation
  // ("playMusic", "playEffect") was asked for with this file.
  static int played(const char* op, const std::string& file) {
    int n = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls()) n += c.op == op && c.file == file;
    return n;
  }
};

}  // namespace hometest

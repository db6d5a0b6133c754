#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/draws/QiYuScene.h"
#include "src/events/HuoDongScene.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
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
  // Where a tap led: a hero screen by the arguments it was opened with, a
  // screen not built yet by its stand-in's title and arguments; "" for any
  // other screen.
  std::string reached() {
    if (screen<AllXiaKeScene>())
      return core::textf("AllXiaKeScene mode=%i data=%i", currentpagestatus, currentpassdata);
    if (screen<XiaKeDetailScene>()) return core::textf("XiaKeDetailScene card=%i", currentcardid);
    if (screen<QiYuScene>()) return core::textf("QiYuScene tab=%i", currentqytab);
    if (screen<HuoDongScene>()) return core::textf("HuoDongScene page=%i", currenthuodongflag);
    return has("standintitle") ? textOf("standintitle") + " " + textOf("standinarguments") : "";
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

#pragma once

// Writes the storage refuses, for the tests of what a screen tells the
// player when a save fails.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/Label.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/StorageNotice.h"
#include "src/core/TextFormat.h"
#include "tests/support/Touches.h"

namespace support {

// Every insert and update of the tables fails from now on, as on a full
// disk, until allowWrites.
inline void refuseWrites(std::initializer_list<const char*> tables) {
  for (const char* table : tables)
    for (const char* what : {"insert", "update"})
      EXPECT_TRUE(DataBaseHelper::executeStatement(core::textf(
          "create trigger refuse%s%s before %s on %s begin select raise(abort, 'full'); end", what, table, what, table)));
}
inline void allowWrites(std::initializer_list<const char*> tables) {
  for (const char* table : tables)
    for (const char* what : {"insert", "update"})
      EXPECT_TRUE(DataBaseHelper::executeStatement(core::textf("drop trigger refuse%s%s", what, table)));
}
// The same for every table of the game.
inline void refuseAllWrites() {
  for (const std::string& t : GameSchema::tableNames()) refuseWrites({t.c_str()});
}
inline void allowAllWrites() {
  for (const std::string& t : GameSchema::tableNames()) allowWrites({t.c_str()});
}

// With every write refused, `press` twice tells `line` each time and leaves
// `stored` as it was and the button `name` (of `tag`, among many of that
// name) on the screen; once writes work, the same press changes `stored`.
inline void expectToldEachTimeAndLive(eng::headless::HeadlessHost& host, const std::function<void()>& press,
                                      const std::string& line, const std::string& name,
                                      const std::function<long long()>& stored, int tag = eng::Node::INVALID_TAG) {
  const long long before = stored();
  refuseAllWrites();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    host.stepSeconds(2);  // the last toast is gone
    press();
    host.step();
    const auto* toast = dynamic_cast<const eng::Label*>(host.find("toasttext"));
    EXPECT_EQ(toast ? toast->getString() : "", line) << "attempt " << attempt;
    EXPECT_EQ(stored(), before) << "attempt " << attempt;
    EXPECT_NE(host.find(name, tag), nullptr) << name << " stays for another try, attempt " << attempt;
  }
  allowAllWrites();
  host.stepSeconds(2);
  press();
  host.step();
  const auto* toast = dynamic_cast<const eng::Label*>(host.find("toasttext"));
  EXPECT_NE(stored(), before) << "the same press works once the save does; the screen says \""
                              << (toast ? toast->getString() : "") << "\"";
}

// With the save itself unwritable (the storage, not one table, refuses),
// `press` twice leaves `stored` as it was and the storage notice is what the
// player reads each time: the screen's own line for a refused save does not
// cover it, and a second refusal is told as the first was.
inline void expectTheStorageNoticeNotCovered(eng::headless::HeadlessHost& host, const std::function<void()>& press,
                                             const std::function<long long()>& stored) {
  StorageNotice::install();
  const long long before = stored();
  EXPECT_TRUE(DataBaseHelper::executeStatement("pragma query_only=1"));
  for (int attempt = 1; attempt <= 2; ++attempt) {
    host.stepSeconds(2);  // the last toast is gone
    press();
    host.step();
    const auto* toast = dynamic_cast<const eng::Label*>(host.find("toasttext"));
    EXPECT_EQ(toast ? toast->getString() : "", StorageNotice::kText) << "attempt " << attempt;
    EXPECT_EQ(host.findAll("toasttext").size(), 1u) << "nor beside it, on a screen's own toast; attempt " << attempt;
    EXPECT_EQ(stored(), before) << "attempt " << attempt;
  }
  EXPECT_TRUE(DataBaseHelper::executeStatement("pragma query_only=0"));
  StorageNotice::uninstall();
  host.stepSeconds(2);
}

// Both of the above for the button `name` (of `tag`) under a finger, at
// another of its corners each time.
inline void expectRefusedButtonTold(eng::headless::HeadlessHost& host, const std::string& name, int tag,
                                    const std::string& line, const std::function<long long()>& stored) {
  SCOPED_TRACE(name);
  std::size_t point = 0;
  const auto press = [&] { host.tapPoint(pointsOn(host.find(name, tag))[point++ % 4]); };
  ASSERT_NE(host.find(name, tag), nullptr) << name;
  expectTheStorageNoticeNotCovered(host, press, stored);
  expectToldEachTimeAndLive(host, press, line, name, stored, tag);
}

}  // namespace support

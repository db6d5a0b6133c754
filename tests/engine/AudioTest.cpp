/*
 * Drives the shared audio engine and checks the calls it records, whether music counts as playing,
 * and what is logged for a sound file that is not there. The fixture brings a headless host, whose
 * log the tests read, and a folder helper that writes small text files under sound names, so a
 * file's presence matters here and its content does not.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessHost.h"

namespace {

using eng::AudioCall;
using eng::AudioEngine;

class AudioTest : public ::testing::Test {
 protected:
  AudioEngine* audio = AudioEngine::getInstance();
  eng::headless::HeadlessHost host;
  drawingtest::PictureFolder files;
};

TEST_F(AudioTest, EveryCallIsRecordedWithTheNameAndValuesAskedFor) {
  files.text("changjing.mp3", "not really audio");
  files.text("button.mp3", "not really audio");
  audio->playBackgroundMusic("changjing.mp3", true);
  audio->setBackgroundMusicVolume(0.3f);
  // The record orders the numbers differently from the call: 1.0, 0.0, 0.6 are passed, and 0.6,
  // 1.0, 0.0 are expected below.
  audio->playEffect("button.mp3", false, 1.0f, 0.0f, 0.6f);
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  const std::vector<AudioCall> want = {
      {"playMusic", "changjing.mp3", true},
      {"volume", "", false, 0.3f},
      {"playEffect", "button.mp3", false, 0.6f, 1.0f, 0.0f},
      {"pauseMusic"},
      {"resumeMusic"},
  };
  EXPECT_EQ(audio->calls(), want);
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
}

TEST_F(AudioTest, AMissingFileIsSilentAndLoggedOnce) {
  eng::setDebugLogging(true);  // sound is not shipped, so only the debug log names what is missing
  audio->playEffect("nosuch.mp3");
  audio->playEffect("nosuch.mp3");
  audio->playEffect(".mp3");  // what an empty voice column names
  audio->playBackgroundMusic("nomusic.mp3");
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // The quotes are part of the search, so counting ".mp3" does not also match the line for
  // "nosuch.mp3".
  const auto count = [&](const std::string& f) {
    return std::count_if(host.logLines().begin(), host.logLines().end(),
                         [&](const auto& l) { return l.text.find("\"" + f + "\"") != std::string::npos; });
  };
  EXPECT_EQ(count("nosuch.mp3"), 1);
  EXPECT_EQ(count(".mp3"), 1);
  EXPECT_EQ(count("nomusic.mp3"), 1);
  EXPECT_EQ(audio->calls().size(), 4u) << "still recorded, so callers can be checked";
}

TEST_F(AudioTest, ANewTrackReplacesTheOldOneEvenWhenSilent) {
  files.text("a.mp3", "x");
  audio->playBackgroundMusic("a.mp3");
  audio->pauseBackgroundMusic();
  audio->playBackgroundMusic("a.mp3");
  EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "starting a track clears the pause";
  audio->playBackgroundMusic("gone.mp3");
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // The current track is read from the recording backend, so a null cast has to end the test
  // before the pointer is used.
  auto* rec = dynamic_cast<eng::RecordingAudioBackend*>(audio->getBackend());
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(rec->currentMusic().empty()) << "the old track stopped";
}

}  // namespace

#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

// What actually makes the sound.  The desktop plays through SDL_mixer; the
// headless host and tests record the calls instead.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // False when the file cannot be played (missing, unreadable).
  virtual bool playMusic(const std::string& fullPath, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;  // 0..1
  // Returns an id for the effect, 0 when it cannot be played.
  virtual unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) = 0;
  virtual void stopAllEffects() = 0;
};

// One call the recording backend saw.
struct AudioCall {
  std::string op;    // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "volume", "playEffect", "stopEffects"
  std::string file{};  // bare name as the game asked for it
  bool loop = false;
  float value = 0;   // volume, or the effect's gain
  float pitch = 1, pan = 0;
  bool operator==(const AudioCall&) const = default;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  bool playMusic(const std::string& fullPath, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) override;
  void stopAllEffects() override;

  bool musicPaused() const { return _paused; }
  const std::string& currentMusic() const { return _music; }

 private:
  std::string _music;
  bool _paused = false;
  unsigned _nextId = 1;
};

// The game's audio player: one background track at a time and one-shot
// effects.  Files are found by bare name through the search paths; a file
// that is not there plays nothing and is logged once.  Every call is also
// recorded (by the name the game used), so tests can read what was asked for
// whichever backend plays it.
class AudioEngine {
 public:
  static AudioEngine* getInstance();

  // Takes the backend; null installs a recording one.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* getBackend() const { return _backend.get(); }

  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return _musicVolume; }
  bool isBackgroundMusicPlaying() const { return !_music.empty() && !_paused; }
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                      float gain = 1.0f);
  void stopAllEffects();

  const std::vector<AudioCall>& calls() const { return _calls; }
  void clearCalls() { _calls.clear(); }
  // Fresh-process state with a recording backend.
  void resetForTests();

 private:
  AudioEngine();
  std::string resolve(const std::string& file);

  std::unique_ptr<AudioBackend> _backend;
  std::vector<AudioCall> _calls;
  std::set<std::string> _reportedMissing;
  std::string _music;
  bool _paused = false;
  float _musicVolume = 1;
};

// The SDL_mixer backend; opening the audio device may fail (no sound card),
// and then nothing plays and nothing breaks.
std::unique_ptr<AudioBackend> createMixerAudioBackend();

}  // namespace eng

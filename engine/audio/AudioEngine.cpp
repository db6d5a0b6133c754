/*
 * Turns requests made by bare file name into calls on a replaceable backend. A request is recorded
 * before the backend is touched, and a play request is then resolved to a full path; without a
 * path nothing is played. _music and _paused are the engine's own view of the track, so whether
 * music is playing is answered without asking the backend.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

bool RecordingAudioBackend::playMusic(const std::string& fullPath, bool) {
  _music = fullPath;
  _paused = false;
  return true;
}
void RecordingAudioBackend::stopMusic() { _music.clear(); }
void RecordingAudioBackend::pauseMusic() { _paused = true; }
void RecordingAudioBackend::resumeMusic() { _paused = false; }
void RecordingAudioBackend::setMusicVolume(float) {}
// Ids start at 1 because 0 means the effect could not be played.
unsigned RecordingAudioBackend::playEffect(const std::string&, bool, float, float, float) { return _nextId++; }
void RecordingAudioBackend::stopAllEffects() {}

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine engine;
  return &engine;
}

AudioEngine::AudioEngine() : _backend(std::make_unique<RecordingAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  // _backend is never left null, which lets the other methods call it unchecked.
  _backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

std::string AudioEngine::resolve(const std::string& file) {
  std::string path = file.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(file);
  // The insert runs only when the path is empty, so names that were found never enter the set. Its
  // bool is true on the first insertion alone, which limits the log to one line per name.
  if (path.empty() && _reportedMissing.insert(file).second) {
    // Sound is not shipped: the start counts the missing ones, and only the
    // debug log names each.
    logTagged(LogLevel::Debug, "audio", "sound \"%s\" not found; it stays silent", file.c_str());
  }
  return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  _calls.push_back({"playMusic", file, loop});
  // Starting a track replaces the last one, even when the new one is silent.
  _backend->stopMusic();
  _music.clear();
  _paused = false;
  const std::string path = resolve(file);
  if (path.empty()) return;
  if (_backend->playMusic(path, loop)) {
    // Set only once the backend accepts the track, so a missing or refused one does not count as
    // playing.
    _music = file;
    // Applied again on every start, so a volume chosen while nothing was playing still takes
    // effect.
    _backend->setMusicVolume(_musicVolume);
  } else if (_reportedMissing.insert(file).second) {
    logTagged(LogLevel::Warn, "audio", "sound \"%s\" cannot be played", file.c_str());
  }
}

void AudioEngine::stopBackgroundMusic() {
  _calls.push_back({"stopMusic"});
  _backend->stopMusic();
  _music.clear();
  _paused = false;
}

void AudioEngine::pauseBackgroundMusic() {
  _calls.push_back({"pauseMusic"});
  _paused = true;
  _backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  _calls.push_back({"resumeMusic"});
  _paused = false;
  _backend->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  _musicVolume = std::clamp(volume, 0.f, 1.f);
  // The clamped value is recorded: a request for 1.5 shows up as 1.
  _calls.push_back({"volume", "", false, _musicVolume});
  _backend->setMusicVolume(_musicVolume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  // Gain and pan are recorded as given and clamped only for the backend: a gain of 1.5 is recorded
  // as 1.5 but played at 1.
  _calls.push_back({"playEffect", file, loop, gain, pitch, pan});
  const std::string path = resolve(file);
  if (path.empty()) return 0;
  return _backend->playEffect(path, loop, pitch, std::clamp(pan, -1.f, 1.f), std::clamp(gain, 0.f, 1.f));
}

void AudioEngine::stopAllEffects() {
  _calls.push_back({"stopEffects"});
  _backend->stopAllEffects();
}

void AudioEngine::resetForTests() {
  _backend = std::make_unique<RecordingAudioBackend>();
  _calls.clear();
  _reportedMissing.clear();
  _music.clear();
  _paused = false;
  _musicVolume = 1;
}

}  // namespace eng

/*
 * Plays sound through SDL_mixer, one streamed track plus effects on mixer channels. The
 * constructor opens the device, and _open records whether that worked; every later call checks it
 * first and does nothing on a closed device. Effects are decoded once and cached by path until
 * destruction, while a track is loaded on each start and freed on stop.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

class MixerAudioBackend : public AudioBackend {
 public:
  MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logTagged(LogLevel::Warn, "audio", "no audio device (%s); the game runs silent", SDL_GetError());
      return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      logTagged(LogLevel::Warn, "audio", "cannot open audio (%s); the game runs silent", Mix_GetError());
      return;
    }
    Mix_AllocateChannels(16);
    // Reached only when both steps above succeeded.
    _open = true;
  }
  ~MixerAudioBackend() override {
    if (!_open) return;
    // Playback is halted before the music and chunks are freed, and they are freed before the
    // mixer closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (_music) Mix_FreeMusic(_music);
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }

  bool playMusic(const std::string& fullPath, bool loop) override {
    if (!_open) return true;  // silent but not an error of the file
    stopMusic();
    _music = Mix_LoadMUS(fullPath.c_str());
    if (!_music) return false;
    // Music takes a play count, so 1 means once and -1 endlessly. If the start fails, the loaded
    // track stays in _music until the next stopMusic() or the destructor frees it.
    return Mix_PlayMusic(_music, loop ? -1 : 1) == 0;
  }
  void stopMusic() override {
    if (!_open) return;
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    _music = nullptr;
  }
  void pauseMusic() override {
    if (_open) Mix_PauseMusic();
  }
  void resumeMusic() override {
    if (_open) Mix_ResumeMusic();
  }
  void setMusicVolume(float volume) override {
    if (_open) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }
  unsigned playEffect(const std::string& fullPath, bool loop, float, float pan, float gain) override {
    if (!_open) return 0;
    // A reference into the map, so the load below fills the cache entry. A failed load leaves it
    // null and is tried again next time.
    Mix_Chunk*& chunk = _chunks[fullPath];
    if (!chunk) chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) return 0;
    // Channel -1 picks a free one; with all 16 busy the call fails and the effect is dropped. Here
    // the last argument counts repeats, so 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    // Pitch is not offered by the mixer; every caller asks for 1.0 anyway.
    const int right = static_cast<int>(std::lround((pan + 1) / 2 * 254));
    // The two sides sum to 254: pan 0 gives 127 and 127, pan 1 gives 0 left and 254 right.
    Mix_SetPanning(channel, static_cast<Uint8>(254 - right), static_cast<Uint8>(right));
    // Channels count from 0, so the id is shifted by one to keep 0 for failure.
    return static_cast<unsigned>(channel) + 1;
  }
  void stopAllEffects() override {
    if (_open) Mix_HaltChannel(-1);
  }

 private:
  bool _open = false;
  Mix_Music* _music = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> _chunks;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioBackend() { return std::make_unique<MixerAudioBackend>(); }

}  // namespace eng

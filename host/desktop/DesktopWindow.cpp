#include "host/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SDLRenderer.h"
#include "engine/text/TTFText.h"
#include "host/desktop/GameLauncher.h"
#include "host/desktop/LeakCheck.h"

namespace {

const eng::Size kDesign{640, 1136};

float fittingScale() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return 0.6f;
  // Leave room for the title bar and the desktop's panels.
  return std::min({1.0f, 0.9f * usable.h / kDesign.height, 0.9f * usable.w / kDesign.width});
}

// Mouse events come in window points; the renderer may draw in more pixels
// than that (high-density screens).
eng::Vec2 toDesign(SDL_Window* window, const eng::SDLRenderer& r, int x, int y) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  const float kx = static_cast<float>(r.outputWidth()) / static_cast<float>(std::max(1, ww));
  const float ky = static_cast<float>(r.outputHeight()) / static_cast<float>(std::max(1, wh));
  return r.outputToDesign(x * kx, y * ky);
}

}  // namespace

int runDesktopWindow(const DesktopOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "wuxia: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  // With no display SDL falls back to drivers that draw nowhere; a game
  // running unseen helps no one.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    std::fprintf(stderr,
                 "wuxia: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY reaches one); "
                 "start it from a desktop, or run it with --headless SCRIPT\n");
    SDL_Quit();
    return 1;
  }
  const float scale = options.windowScale > 0 ? options.windowScale : fittingScale();
  SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(std::lround(kDesign.width * scale)),
                                        static_cast<int>(std::lround(kDesign.height * scale)),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "wuxia: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    auto renderer = eng::SDLRenderer::createForWindow(window, kDesign);
    if (!renderer) {
      SDL_DestroyWindow(window);
      SDL_Quit();
      return 1;
    }
    // Drawn in software, a frame repaints only what changed.
    renderer->setRedrawOnlyChanges(true);
    if (!options.writableDir.empty()) eng::FileUtils::getInstance()->setWritablePath(options.writableDir);
    eng::TTFTextMeasurer::install();
    eng::AudioEngine::getInstance()->setBackend(eng::createMixerAudioBackend());
    eng::Director* director = eng::Director::getInstance();
    director->setDesignSize(kDesign);
    director->setRenderer(renderer.get());

    GameLauncher game;
    if (!game.launch()) {
      eng::logTagged(eng::LogLevel::Error, "main", "the game did not start");
      status = 1;
    }

    bool running = status == 0, pressed = false, shown = false;
    eng::Vec2 last;
    auto report = [&](const char* phase, const eng::Vec2& p, int claimed) {
      if (!options.reportEvents) return;
      std::printf("touch %s %.1f %.1f%s\n", phase, p.x, p.y, claimed < 0 ? "" : claimed ? " claimed" : " unclaimed");
      std::fflush(stdout);
    };
    auto reportLine = [&](const char* line) {
      if (!options.reportEvents) return;
      std::printf("%s\n", line);
      std::fflush(stdout);
    };
    auto touches = [] { return eng::Director::getInstance()->getEventDispatcher(); };
    const eng::Scene* shownScene = nullptr;
    int scenesShown = 0;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 prev = start;
    while (running) {
      SDL_Event e;
      // In the background nothing is drawn, so wait for the window instead
      // of spinning.
      const bool got = game.inBackground() ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
      if (got) {
        do {
          switch (e.type) {
            case SDL_QUIT:
              running = false;
              break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
              // The graphics processor dropped what it held: the next frame
              // draws in full.
              director->invalidateFrame();
              break;
            case SDL_WINDOWEVENT:
              if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                shown = true;
                // What the window showed may be gone: the next frame draws.
                director->invalidateFrame();
              }
              // A window being mapped reports itself shown, hidden and shown
              // again before it is first exposed; only a window the player
              // has seen can go to the background.
              if (shown && (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)) {
                if (pressed) {
                  pressed = false;
                  touches()->handleTouchEnded(last);
                }
                if (!game.inBackground()) {
                  game.enterBackground();
                  reportLine("background");
                }
              } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                         e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                if (game.inBackground()) {
                  game.enterForeground();
                  reportLine("foreground");
                }
              } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer->outputResized();
              }
              break;
            case SDL_MOUSEBUTTONDOWN:
              if (e.button.button == SDL_BUTTON_LEFT && !pressed) {
                pressed = true;
                last = toDesign(window, *renderer, e.button.x, e.button.y);
                report("began", last, touches()->handleTouchBegan(last) ? 1 : 0);
              }
              break;
            case SDL_MOUSEMOTION:
              if (pressed) {
                const eng::Vec2 p = toDesign(window, *renderer, e.motion.x, e.motion.y);
                // A press that has not moved sends no motion, so a tap
                // stays a tap.
                if (p != last) {
                  last = p;
                  touches()->handleTouchMoved(p);
                  report("moved", p, -1);
                }
              }
              break;
            case SDL_MOUSEWHEEL: {
              // A desktop player reaches for the wheel before dragging: it
              // scrolls the list under the pointer as a drag would.
              int x = 0, y = 0;
              SDL_GetMouseState(&x, &y);
              const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
              if (!pressed && notches != 0)
                touches()->handleWheel(toDesign(window, *renderer, x, y), -notches * eng::kWheelNotch);
              break;
            }
            case SDL_MOUSEBUTTONUP:
              if (e.button.button == SDL_BUTTON_LEFT && pressed) {
                pressed = false;
                const eng::Vec2 p = toDesign(window, *renderer, e.button.x, e.button.y);
                if (p != last) touches()->handleTouchMoved(p);
                touches()->handleTouchEnded(p);
                report("ended", p, -1);
              }
              break;
            default:
              break;
          }
        } while (running && SDL_PollEvent(&e));
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      // A long stall (a dragged window, a debugger) must not fast-forward
      // the game's timers.
      const float dt = std::min(0.25f, static_cast<float>(now - prev) / static_cast<float>(freq));
      prev = now;
      if (!game.inBackground()) director->mainLoop(dt);
      if (director->getRunningScene() != shownScene) {
        // Reported once the scene's first frame is on the screen.
        shownScene = director->getRunningScene();
        char line[32];
        std::snprintf(line, sizeof line, "scene %d", ++scenesShown);
        reportLine(line);
      }
      if (director->isEnded()) running = false;
      if (options.quitAfterSeconds > 0 &&
          static_cast<float>(now - start) / static_cast<float>(freq) >= options.quitAfterSeconds)
        running = false;
      // Pace to about 60 frames a second when the display does not.
      const float spent = static_cast<float>(SDL_GetPerformanceCounter() - now) / static_cast<float>(freq);
      const float frame = static_cast<float>(director->getAnimationInterval());
      if (!game.inBackground() && spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
    }
    director->end();
    director->setRenderer(nullptr);
    eng::AudioEngine::getInstance()->setBackend(nullptr);
  }
  checkLeaksBeforeTheDisplayCloses();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

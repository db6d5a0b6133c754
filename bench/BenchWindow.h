#pragma once

// A window of the size the desktop host opens on an 800 x 1200 display, for
// the benchmarks that draw as the desktop host does (run them under
// xvfb-run; without a display they are skipped).

#include <benchmark/benchmark.h>
#include <SDL.h>

#include <string>

#include "engine/platform/Director.h"
#include "engine/render/SDLRenderer.h"

// Makes a Game, then runs play(game, frame) with the window drawing the
// frames: frame() takes the window's events and steps the game's host.
template <class Game, class Play>
void inWindow(benchmark::State& state, Play&& play) {
  const char* driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : nullptr;
  if (!driver || (std::string(driver) != "x11" && std::string(driver) != "wayland")) {
    // SDL's stand-in drivers open no window anyone sees.
    state.SkipWithError("no display to open a window on (run under xvfb-run)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 608, 1079, 0);
  {
    Game game;
    auto renderer = window ? eng::SDLRenderer::createForWindow(window, {640, 1136}) : nullptr;
    if (!renderer) {
      state.SkipWithError("no renderer for the window");
    } else {
      // As the desktop host draws.
      renderer->setRedrawOnlyChanges(true);
      eng::Director::getInstance()->setRenderer(renderer.get());
      play(game, [&] {
        SDL_PumpEvents();
        game.host.step();
      });
      eng::Director::getInstance()->setRenderer(nullptr);
    }
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}


// The yardstick for the game's start-up time and memory: an SDL window that only clears with OpenGL ES 2,
// asked for as the game asks for its own. It prints the milliseconds from launch to its first picture.
#include <chrono>
#include <cstdio>

#include <SDL.h>
#include <SDL_opengles2.h>

int main(int /*argc*/, char** /*argv*/) {
  const auto launch = std::chrono::steady_clock::now();
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("blank", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  for (bool first = true, open = true; open; first = false) {
    for (SDL_Event event; SDL_PollEvent(&event);) open &= event.type != SDL_QUIT;
    glClearColor(0.2F, 0.4F, 0.6F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (first) {
      const auto taken = std::chrono::steady_clock::now() - launch;
      std::printf(
          "first picture after %lld ms\n",
          static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(taken).count()));
      std::fflush(stdout);
    }
    SDL_Delay(16);
  }
  return 0;
}

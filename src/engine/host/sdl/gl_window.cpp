#include "engine/host/sdl/gl_window.h"

#include <SDL.h>

// Without this, EGL's headers bring in X11's, whose macros break names of ours.
#define EGL_NO_X11
#include <EGL/egl.h>

#include "engine/host/host_error.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few blocks in its globals, which look leaked once it is unloaded. Leaving it loaded
// needs no suppression, so every real leak of a GL object is still found.
extern "C" int dlclose(void*) noexcept { return 0; }

// With this interception on, the leak checker guesses the bounds of the GL driver's thread-local storage, and
// crashes at exit whenever a block happens to lie where that guess goes wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// SDL looks for the desktop's message bus, and that library loses a block when there is none.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view problem) {
  throw HostError(fmt::format("{}: {}", problem, SDL_GetError()));
}

void AskForGles2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

SdlVideo::SdlVideo(const std::string& drivers) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The game calls libGLESv2 directly, which goes with EGL.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const std::string& title, Vec2Int size, std::uint32_t flags)
    : window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
  AskForGles2();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, flags | SDL_WINDOW_OPENGL));
  if (!window_) Fail("Cannot open a window");
  context_.reset(SDL_GL_CreateContext(Handle()));
  if (!context_) Fail("Cannot draw with OpenGL ES 2");
}

// SDL makes its contexts with EGL for OpenGL ES; with another library there is no EGL display, and no answer.
bool GlWindow::AskToKeepPicture() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace engine

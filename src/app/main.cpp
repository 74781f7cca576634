#include <malloc.h>

#include "app/game.h"
#include "app/options.h"
#include "app/program.h"
#include "engine/assets/assets.h"
#include "engine/host/sdl/window_loop.h"
#include "engine/render/images/artwork.h"
#include "engine/render/sprites/sprite.h"

namespace {

constexpr engine::Vec2Int kIconSize{128, 128};

void Play(const app::Options<engine::WindowOptions>& options) {
  engine::SdlHost host(options.host);
  const auto game = app::MakeGame(host, options.content);
  game->Start(options.scene);
  engine::WindowLoop(host, *game).Run([&host] {
    host.GetDisplay().SetIcon(engine::Assets::Load<engine::Sprite>("app/icon")->Art()->Rasterise(kIconSize));
  });
}

}  // namespace

int main(int count, char** words) {
  // Rasters are large, made on worker threads and freed on this one. Left to the allocator, their blocks
  // stay in its heaps once freed; mapped on their own, they go back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  return app::RunProgram([&] {
    if (const auto options = app::ReadWindowOptions(count, words)) Play(*options);
  });
}

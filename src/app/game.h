#pragma once

#include "engine/engine.h"

namespace app {

inline constexpr char kProductName[] = "Puddlewhisk";
extern const char kVersion[];

/// Puddlewhisk, ready to `Start` on that host. The window, the driver and the tests all make it here, so this
/// is where back ends and start-up hooks go. `extraContent` is laid over the game's. Throws `ContentError`.
std::unique_ptr<engine::Engine> MakeGame(engine::Host& host,
                                         const std::vector<std::filesystem::path>& extraContent = {});

}  // namespace app

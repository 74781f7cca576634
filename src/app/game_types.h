#pragma once

namespace app {

/// Lets content name every type of the game. It may be called again.
void RegisterGameTypes();

}  // namespace app

#pragma once

namespace engine {
class World;
}

namespace app {

/// Puts a back end behind each outside service. They live as long as the world.
void ProvideBackEnds(engine::World& world);

}  // namespace app

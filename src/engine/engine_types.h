#pragma once

namespace engine {

/// Makes the engine's components, assets and file formats known to content.
void RegisterEngineTypes();

}  // namespace engine

#pragma once

#include <stdexcept>

namespace engine {

/// The machine lacks something that the game cannot run without. The text is one line for the player.
struct HostError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Host;

/// The world with all the engine's systems in it. Register the game's types before making one.
class Engine : public World {
 public:
  /// The host must outlive it. A later content root's files replace an earlier one's. Throws `ContentError`.
  Engine(Host& host, const std::vector<std::filesystem::path>& contentRoots);

  Event<> beforeFirstScene;
  /// After the first scene's create and enable steps, before its start steps.
  Event<> afterFirstScene;

  /// Loads the first scene inside the call: the named one, else the first of "BuildScenes". Throws
  /// `ContentError`.
  void Start(const std::string& scene = {});

  /// The player leaves the game, which loses the focus and pauses, or comes back to it.
  void SetInBackground(bool inBackground);

  /// The game loses the focus, then quits.
  void Close();
};

}  // namespace engine

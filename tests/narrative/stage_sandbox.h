#pragma once

#include <fstream>

#include "engine/core/strings.h"
#include "flowkit/story_sandbox.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_game_manager.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"

class StoryManager final : public NGameManager {};

namespace test {

/// A game that does drive narrative scenes. Its content has a root of its own beside this file, because it
/// replaces the game's activity database and needs save variables that the game does not define.
class StageSandbox : public StorySandbox {
 public:
  explicit StageSandbox(const SandboxOptions& options = {}) : StorySandbox(WithStory(options)) {
    engine::Register<StoryManager>();
    Spawn(R"({"template": "story/stage"})");
  }

  /// Changes scene, and waits until the wipe has lifted.
  void Visit(int scene, const ActivityIds& forced = {}) {
    NSceneManager::ChangeToScene(scene, forced);
    RunSeconds(2);
  }

  static ActivityIds Shown() {
    ActivityIds ids;
    for (const auto shown : NSceneManager::CurrentScene()->GeneratedActivityControllers())
      ids.push_back(shown->Id());
    return ids;
  }

 private:
  static std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static SandboxOptions WithStory(SandboxOptions options) {
    const auto root = SourceFolder() / "tests/narrative/content";
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
      if (file.is_regular_file())
        options.files.try_emplace(file.path().lexically_relative(root), TextOf(file));
    }
    const std::string definitions = "config/SaveManager/CollectionsNew.json";
    const std::string collection = R"({"name": "Activities", "variables": [)";
    options.files[definitions] =
        engine::Replace(TextOf(SourceFolder() / "content" / definitions), collection, collection + R"(
        {"id": "7b0e5d52-3c1a-4f0e-9d55-2f6f0a61c001", "name": "Cafe", "type": "Null"},
        {"id": "7b0e5d52-3c1a-4f0e-9d55-2f6f0a61c002", "name": "Garden", "type": "Null"},
        {"id": "7b0e5d52-3c1a-4f0e-9d55-2f6f0a61c003", "name": "Scones", "type": "String", "default": "{}"},)");
    return options;
  }
};

}  // namespace test

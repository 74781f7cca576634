#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/scene/scene_loader.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

const ContentIndex& Index() { return GetSystem<AssetLibrary>().Index(); }

TEST(AllContent, Loads) {
  test::Sandbox game;
  for (const auto& [path, file] : Index().AssetFiles()) EXPECT_NO_THROW(Assets::Load<Object>(path));
  for (const auto& [name, file] : Index().SceneFiles()) EXPECT_NO_THROW(SceneLoader::Build(name));
}

TEST(AllContent, DrawingsUseOnlyWhatTheLoaderShows) {
  test::Sandbox game;
  for (const auto& [path, file] : Index().AssetFiles()) {
    if (file.location.extension() != ".svg") continue;
    const std::string svg = file.ReadBytes();
    for (const char* dropped : {"<use", "<text", "<pattern", "<clipPath", "<mask", "<filter", "rgba("}) {
      EXPECT_EQ(svg.find(dropped), std::string::npos) << file.name << " has " << dropped;
    }
    for (auto at = svg.find("Gradient "); at != std::string::npos; at = svg.find("Gradient ", at + 1)) {
      const std::string tag = svg.substr(at, svg.find('>', at) - at);
      EXPECT_THAT(tag, testing::Not(testing::ContainsRegex(" ([xy][12]|[cf][xy]|r)=\"[-.0-9]+\"")))
          << file.name << " needs percentages";
    }
  }
}

}  // namespace

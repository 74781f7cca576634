/*
 * Builds scenes in the smallest steps possible and checks that the result equals a build in one
 * go, that the work happens in the intended order and that faults surface as errors. A deadline
 * that has already passed makes a call to Advance give control back early, so the tests can look
 * at the half-built scene between calls. Loops are bounded by a number of pieces, so that a build
 * that never finishes fails instead of hanging.
 */
#include "engine/assets/scene_build.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/template_expander.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_loader.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Jar : Asset {
  static void Describe(Type<Jar>& type) { type.Field("inside", &Jar::inside); }

  // Jam names sugar through this field, which gives the build an asset that depends on another
  // asset.
  Ref<Jar> inside;
};

struct Shelf : Component {
  static void Describe(Type<Shelf>& type) { type.Field("jar", &Shelf::jar).Field("next", &Shelf::next); }

  Ref<Jar> jar;
  // Points at an object of the same scene. The hall uses it to name something that comes after it
  // in the file, so it can be resolved only once that object exists.
  Ref<SceneObject> next;
};

// The earliest time there is, so the deadline has passed before the call begins.
constexpr auto kOnePiece = SceneBuild::Clock::time_point::min();
/// Far more pieces than any of these scenes is built in: a build that takes more never ends.
constexpr int kMostPieces = 1000;

/// Every object below the holder, parents first, with its components' types.
std::vector<std::string> Describe(const SceneObject& holder) {
  std::vector<std::string> lines;
  // A lambda cannot name itself, so it is handed itself as its first argument in order to recurse.
  const auto visit = [&](const auto& self, const SceneObject& object) -> void {
    std::string line = object.LogName();
    for (const auto& shelf : object.GetComponents<Shelf>()) {
      line += fmt::format(" Shelf(jar {}, next {})", shelf->jar ? shelf->jar->Name() : "none",
                          shelf->next ? shelf->next->LogName() : "none");
    }
    lines.push_back(line);
    for (const auto& child : object.OwnedChildren()) self(self, *child);
  };
  for (const auto& child : holder.OwnedChildren()) visit(visit, *child);
  return lines;
}

class SceneBuilding : public testing::Test {
 protected:
  SceneBuilding() {
    Register<Jar>();
    Register<Shelf>();
  }

  // Gives a reference into the library's index; an unknown name throws instead of adding an entry.
  const ContentFile& SceneFile(const std::string& name) {
    return GetSystem<AssetLibrary>().Index().SceneFiles().at(name);
  }

  static bool IsLoaded(const std::string& path) { return GetSystem<AssetLibrary>().IsLoaded(path); }

  // The cupboard holds a nested template and a field that names an asset, so one scene covers
  // nested expansion and loading ahead. The broken jar is cut off in the middle of its JSON.
  test::Sandbox game{
      {.files = {
           {"templates/pantry/cupboard.json", R"({"children": [
              {"name": "Door"}, {"template": "pantry/drawer"}, {"name": "Back", "Shelf": {"jar": "pantry/jam"}}]})"},
           {"templates/pantry/drawer.json", R"({"children": [{"name": "Knob"}]})"},
           {"config/pantry/jam.json", R"({"$type": "Jar", "inside": "pantry/sugar"})"},
           {"config/pantry/sugar.json", R"({"$type": "Jar"})"},
           {"config/pantry/broken.json", R"({"$type": "Jar", "inside": )"},
           {"scenes/Pantry.json", R"({"objects": [
              {"name": "Hall", "Shelf": {"next": "#Kitchen/Cupboard/Back"}},
              {"name": "Kitchen", "children": [
                {"name": "Cupboard", "template": "pantry/cupboard", "children": [{"name": "Label"}]},
                {"name": "Stool"}]}]})"},
           {"scenes/Broken.json", R"({"objects": [{"name": "Hall", "Shelf": {"jar": "pantry/broken"}}]})"},
       }}};
};

TEST_F(SceneBuilding, PieceByPieceGivesWhatABuildInOneGoGives) {
  Scene scene("Pantry", -1, false);
  SceneBuild build(SceneFile("Pantry"), scene.Holder());
  // Holds the progress before the first piece and after each piece that left work to do. The last
  // piece ends the loop without adding its value, which is why the final 1 is checked separately.
  std::vector<float> progress{build.Progress()};
  while (!build.Advance(kOnePiece)) {
    ASSERT_LT(progress.size(), std::size_t(kMostPieces))
        << "the build is not done after " << kMostPieces << " pieces";
    progress.push_back(build.Progress());
  }
  const auto whole = SceneLoader::Build("Pantry");

  EXPECT_EQ(Describe(scene.Holder()), Describe(whole->Holder()));
  EXPECT_THAT(
      Describe(scene.Holder()),
      testing::ElementsAre("Hall Shelf(jar none, next Kitchen/Cupboard/Back)", "Kitchen", "Kitchen/Cupboard",
                           "Kitchen/Cupboard/Door", "Kitchen/Cupboard/drawer", "Kitchen/Cupboard/drawer/Knob",
                           "Kitchen/Cupboard/Back Shelf(jar jam, next none)", "Kitchen/Cupboard/Label",
                           "Kitchen/Stool"));
  // There are more steps than the nine objects, so a piece does not simply stand for an object.
  EXPECT_GT(progress.size(), Describe(scene.Holder()).size());
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_LT(progress.back(), 1);
  EXPECT_EQ(build.Progress(), 1);
}

TEST_F(SceneBuilding, TemplatesAndTheAssetsThatFieldsNameAreReadyAheadEachAsAPiece) {
  Scene scene("Pantry", -1, false);
  SceneBuild build(SceneFile("Pantry"), scene.Holder());
  std::map<std::string, int> firstPiece;
  const auto note = [&](const char* what, bool now, int piece) {
    // Keeps the first piece at which something held, since later calls do not replace an entry.
    if (now) firstPiece.try_emplace(what, piece);
  };
  // A probe: once the library has nothing left to expand for this text, the drawer template is
  // ready.
  const Json drawer = Json::parse(R"({"template": "pantry/drawer"})");
  bool built = false;
  for (int piece = 0; !built; ++piece) {
    ASSERT_LT(piece, kMostPieces) << "the build is not done after " << kMostPieces << " pieces";
    built = build.Advance(kOnePiece);
    const auto back = scene.Holder().GetTransform().Find("Kitchen/Cupboard/Back");
    note("drawer", GetSystem<AssetLibrary>().Expander().Unexpanded(drawer).empty(), piece);
    note("cupboard", bool(scene.Holder().GetTransform().Find("Kitchen/Cupboard")), piece);
    note("sugar", IsLoaded("pantry/sugar"), piece);
    note("jam", IsLoaded("pantry/jam"), piece);
    note("filled", back && back->GetComponent<Shelf>()->jar, piece);
  }
  // Has to come first: reading a missing key below would insert 0, and a comparison could then
  // pass for something that never happened.
  ASSERT_EQ(firstPiece.size(), 5);
  // Strictly less, so two stages in the same piece would fail. The nested template comes before
  // the object that uses it, and the inner asset before the outer one and the field that names it.
  EXPECT_LT(firstPiece["drawer"], firstPiece["cupboard"]);
  EXPECT_LT(firstPiece["cupboard"], firstPiece["sugar"]);
  EXPECT_LT(firstPiece["sugar"], firstPiece["jam"]);
  EXPECT_LT(firstPiece["jam"], firstPiece["filled"]);
}

TEST_F(SceneBuilding, AFaultAheadIsReportedByTheFieldThatNeedsIt) {
  Scene scene("Broken", -1, false);
  SceneBuild build(SceneFile("Broken"), scene.Holder());
  EXPECT_THAT(
      [&] {
        // The bound lets the loop end without an exception when the fault is never reported, and
        // the expectation then fails.
        for (int piece = 0; piece < kMostPieces && !build.Advance(kOnePiece); ++piece) {
        }
      },
      testing::ThrowsMessage<ContentError>(HasSubstr("config/pantry/broken.json")));
  EXPECT_FALSE(build.IsBuilt());
}

}  // namespace
}  // namespace engine

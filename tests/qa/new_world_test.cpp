#include <functional>

#include <gmock/gmock.h>

#include "foundation/save/save_manager.h"
#include "qa/macros/virtual_touch.h"
#include "qa/popup/variables/pending_edits.h"
#include "support/sandbox.h"

namespace {

/// What one world leaves behind, and whether the next finds that as it was first.
struct Leftover {
  const char* name;
  std::function<void(test::Sandbox&)> leave;
  std::function<bool()> isFirst;

  friend void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.name; }
};

class ANewWorldForTesters : public testing::TestWithParam<Leftover> {};

TEST_P(ANewWorldForTesters, FindsItAsItWasFirst) {
  {
    test::Sandbox last;
    GetParam().leave(last);
    ASSERT_FALSE(GetParam().isFirst()) << "the last world left nothing to find";
  }
  const test::Sandbox next;
  EXPECT_TRUE(GetParam().isFirst());
}

INSTANTIATE_TEST_SUITE_P(
    Qa, ANewWorldForTesters,
    testing::Values(Leftover{"AnUnsavedEdit",
                             [](test::Sandbox&) {
                               PendingEdits::Set(
                                   *SaveManager::GetPersistentVariableBase("Currencies", "Coins"), "5");
                             },
                             [] { return PendingEdits::In("").empty(); }},
                    Leftover{"AVirtualFinger",
                             [](test::Sandbox& game) {
                               game.Spawn(R"({"template": "parts/event_system"})");
                               game.Spawn<VirtualTouch>(R"({"VirtualTouch": {}})")->TapAt(0, 10, 20, true);
                             },
                             [] {
                               return VirtualTouch::GetTouch(0).position == engine::Vec2() &&
                                      VirtualTouch::TouchCount() == 0;
                             }}),
    [](const testing::TestParamInfo<Leftover>& info) { return std::string(info.param.name); });

}  // namespace

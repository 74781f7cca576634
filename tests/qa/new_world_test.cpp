/*
 * Checks that a world starts without what an earlier one left behind. Each case pairs a lambda
 * that makes the mess in a sandbox with a predicate that holds once the mess is gone, and the
 * shared helper receives the pair as its parameter. The cases cover a pending edit of a saved
 * variable and a tap of the virtual touch.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_manager.h"
#include "qa/macros/virtual_touch.h"
#include "qa/popup/variables/pending_edits.h"
#include "support/leftover.h"

namespace {

using test::Leftover;

class ANewWorldForTesters : public testing::TestWithParam<Leftover> {};

TEST_P(ANewWorldForTesters, FindsItAsItWasFirst) { test::ExpectTheNextWorldFindsItAsItWasFirst(GetParam()); }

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
                               // Both traces are checked, since a zero count alone would not
                               // reveal a position kept for finger 0.
                               return VirtualTouch::GetTouch(0).position == engine::Vec2() &&
                                      VirtualTouch::TouchCount() == 0;
                             }}),
    test::LeftoverName);

}  // namespace

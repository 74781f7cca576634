/*
 * Carries out the lines of a macro, with one object for each action word. The player finds the
 * object by a line's first word and calls Handle, which leads to Run. A Run reads its arguments
 * from the player's words and then has to move the player on: at once through NextLine or
 * ReadLineOrLoop, or later through a callback that goes dead when the replay is stopped or
 * replaced. The objects keep nothing about a line.
 */
#include "qa/macros/action_states.h"

#include <span>

#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/ui/controls/input_field.h"
#include "qa/keyboard/virtual_key_board.h"
#include "qa/macros/read_replay_inputs.h"
#include "qa/macros/virtual_touch.h"

namespace {

using engine::Callback;
using engine::Vec2;

constexpr float kGestureSeconds = 1;

class TapState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    const Vec2 point = ReplayUtils::GetFirstVector2FromFile(player.MacroArrayToActions(), player.WidthSaved(),
                                                            player.HeightSaved());
    player.virtualTouch->TapAt(0, point.x, point.y, true);
    player.virtualTouch->TapAt(0, point.x, point.y, false);
    player.NextLine();
  }
};

class SwipeState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    const auto& words = player.MacroArrayToActions();
    const Vec2 start = ReplayUtils::GetFirstVector2FromFile(words, player.WidthSaved(), player.HeightSaved());
    const Vec2 end = ReplayUtils::GetSecondVector2FromFile(words, player.WidthSaved(), player.HeightSaved());
    player.virtualTouch->HoldClickOverSeconds(player.NextLineLater(), 0, start, end, kGestureSeconds);
  }
};

class PinchState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    const auto points =
        ReplayUtils::GetVector2Pinch(player.MacroArrayToActions(), player.WidthSaved(), player.HeightSaved());
    // One callback serves both fingers and counts their lifts: 2 goes to 1 at the first and to 0
    // at the second, which alone starts the next line.
    const auto lifted = Callback<>::Unowned([held = 2, next = player.NextLineLater()]() mutable {
      if (--held == 0) next();
    });
    player.virtualTouch->HoldClickOverSeconds(lifted, 0, points[0], points[1], kGestureSeconds);
    player.virtualTouch->HoldClickOverSeconds(lifted, 1, points[2], points[3], kGestureSeconds);
  }
};

class WaitState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    // Cuts the time to whole milliseconds: 1.2345 becomes 1234, then 1.234 seconds.
    const double milliseconds = std::trunc(ReplayUtils::GetFloatTime(player.MacroArrayToActions()) * 1000);
    player.virtualTouch->RoutineHost().CallAfter(milliseconds / 1000, player.NextLineLater());
  }
};

class WhileState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    // From here on the player steps through the segments; its own index no longer picks the line.
    player.FindWhile();
    player.ReadLineOrLoop();
  }
};

// Reached only by an End that comes before the first While, since FindWhile turns the later ones
// into segment borders.
class EndState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    if (player.LoopTimes() <= 0) return player.NextLine();
    player.SetIndex(player.SavedLoopIndex());
    player.SetLoopTimes(player.LoopTimes() - 1);
    player.ReadLineOrLoop();
  }
};

class FieldState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    // Drops the action word and joins the rest again, so the text may hold spaces; a written \n
    // becomes a line break.
    const auto words = std::span(player.MacroArrayToActions()).subspan(1);
    const std::string text = engine::Replace(engine::Join(words, " "), "\\n", "\n");
    // The tap that selects the field may still be on its way.
    player.virtualTouch->WhenDelivered(
        player.InThisReplay({&player, [&player, text] {
                               if (const auto field = VirtualKeyBoard::Instance()->EditedField())
                                 field->SetText(text);
                               player.NextLine();
                             }}));
  }
};

class ResolutionState : public IActionState {
  void Run(ReadReplayInputs& player) override {
    const auto& words = player.MacroArrayToActions();
    // Both numbers are read before either is saved. Word 2 is skipped, as in "Resolution 1080 x
    // 1920", where words 1 and 3 count.
    const engine::Vec2Int size(ReplayUtils::GetInteger(words, 1), ReplayUtils::GetInteger(words, 3));
    player.SetWidthSaved(size.x);
    player.SetHeightSaved(size.y);
    // Points are scaled to the screen by width and height apart, so an equal aspect ratio needs no
    // change of resolution.
    if (!ReadReplayInputs::CompareCurrentAspectRatioWithAnother(size.x, size.y))
      engine::Host::Current().SetResolution(size);
    player.NextLine();
  }
};

}  // namespace

IActionState::ByWord IActionState::CreateAll() {
  ByWord states;
  states["Tap"] = std::make_unique<TapState>();
  states["Swipe"] = std::make_unique<SwipeState>();
  states["Pinch"] = std::make_unique<PinchState>();
  states["Wait"] = std::make_unique<WaitState>();
  states["While"] = std::make_unique<WhileState>();
  states["End"] = std::make_unique<EndState>();
  states["Field"] = std::make_unique<FieldState>();
  states["Resolution"] = std::make_unique<ResolutionState>();
  return states;
}

void IActionState::Handle(ReadReplayInputs& player) {
  if (!readReplayInputs) readReplayInputs = player;
  Run(*readReplayInputs);
}

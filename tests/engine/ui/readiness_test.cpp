#include "engine/ui/events/readiness.h"

#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_sandbox.h"
#include "support/clicks.h"

// What a press, the painter and the reader find on a control under each hold, straight from `Readiness`.
namespace engine {
namespace {

using enum Readiness::State;
using Game = test::UiSandbox;

/// A control's own word, as the row sets it.
class Says final : public PressCondition {
 public:
  Readiness::State state = Ready;

  Readiness::State PressState() const override { return state; }
};

struct Scale {
  float least;
  float most;
};
constexpr Scale kNone{0, 0};
/// On its first frames of taking presses it is plainly smaller than at rest, and grows.
constexpr Scale kGrowing{0.55F, 0.95F};
constexpr Scale kWhole{1, 1};

/// What the painter multiplies its colours by.
enum class Look {
  /// Its own colours.
  Itself,
  /// Darker, as waiting.
  Darker,
  /// Its `disabledTint`.
  Disabled,
};

/// What a control shows some seconds after the hold began.
struct Seen {
  double at;
  Readiness::State now;
  Scale scale;
  Look look;
  std::string_view control = "Play";
};

struct Hold {
  std::string name;
  /// Put up on the canvas once it is shown; the moment after it is when the hold began.
  std::function<void(Game&, SceneObject& canvas)> put;
  std::vector<Seen> seen;
  /// The children of the control's canvas.
  std::string children = R"({"name": "Play", "template": "parts/button"})";

  friend void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }
};

/// The control's canvas is drawn at order 0, as a screen; what closes or covers is put at these.
constexpr int kOver = 10;
constexpr int kUnder = -10;

/// A canvas drawn at that order, with these members as well.
Ref<SceneObject> CanvasAt(Game& game, int order, std::string_view members = "") {
  const auto canvas = game.Spawn(
      fmt::format(R"({{"name": "At{}", "template": "parts/canvas", "Canvas": {{"sortingOrder": {}}}{}}})",
                  order, order, members));
  game.RunFrames();
  return canvas;
}

/// A window drawn at that order closes, from that moment (now, for none); gives the moment.
double CloseAt(Game& game, int order, std::optional<double> at = {}) {
  const auto window = CanvasAt(game, order);
  window->SetActive(false);
  const double closedAt = at.value_or(Time::UnscaledNow());
  TapGuard::Closed(*window, closedAt);
  return closedAt;
}

void CloseAbove(Game& game) { CloseAt(game, kOver); }

void Speak(Game& game, Readiness::State state) {
  game.Get("Play").GetObject().AddComponent<Says>()->state = state;
}

struct UnderAHold : testing::TestWithParam<Hold>, test::UiSandbox {
  void Expect(const Seen& seen) {
    SCOPED_TRACE(fmt::format("{} at {} s", seen.control, seen.at));
    const Button& button = Get<Button>(seen.control);
    const Readiness readiness = Readiness::Of(button.GetObject());
    const bool takes = seen.now == Ready;
    EXPECT_EQ(EnumName(readiness.Now()), EnumName(seen.now));
    EXPECT_EQ(readiness.TakesPress(), takes);
    EXPECT_GE(readiness.ComingInScale(), seen.scale.least);
    EXPECT_LE(readiness.ComingInScale(), seen.scale.most);
    EXPECT_FLOAT_EQ(readiness.Brightness(), seen.look == Look::Darker ? 0.72F : 1);
    EXPECT_EQ(button.DrawnTint() == button.disabledTint, seen.look == Look::Disabled);

    const auto reachable = ReachableButtons();
    EXPECT_EQ(std::ranges::any_of(reachable,
                                  [&](const auto& found) { return found.object == &button.GetObject(); }),
              takes);
    TapOn(seen.control);
    EXPECT_EQ(std::exchange(clicks.names, {}),
              takes ? std::vector<std::string>{button.Name()} : std::vector<std::string>{});
  }

  test::Clicks clicks{*this};
};

TEST_P(UnderAHold, APressThePainterAndTheReaderAgree) {
  const Hold& hold = GetParam();
  Show(hold.children);
  if (hold.put) hold.put(*this, *FindObject("Canvas"));
  const double heldAt = Time::UnscaledNow();
  for (const Seen& seen : hold.seen) {
    RunSeconds(heldAt + seen.at - Time::UnscaledNow());
    Expect(seen);
  }
}

constexpr double kSeeing = TapGuard::kSeeingSeconds;
constexpr double kClosing = TapGuard::kClosingSeconds;

INSTANTIATE_TEST_SUITE_P(
    Readiness, UnderAHold,
    testing::Values(
        Hold{.name = "NothingHolds", .seen = {{0.1, Ready, kWhole, Look::Itself}}},
        Hold{.name = "ALockedGroup",
             .seen = {{0.1, Waiting, kWhole, Look::Darker}},
             .children = R"({"CanvasGroup": {"interactable": false},
                             "children": [{"name": "Play", "template": "parts/button"}]})"},
        Hold{.name = "OpeningByItself",
             .put = [](Game&, SceneObject& canvas) { TapGuard::Opening(canvas, false); },
             .seen = {{0.1, Unseen, kNone, Look::Itself}, {1, Unseen, kNone, Look::Itself}}},
        Hold{.name = "OpenedByItself",
             .put =
                 [](Game&, SceneObject& canvas) {
                   TapGuard::Opening(canvas, false);
                   TapGuard::Opened(canvas);
                 },
             .seen = {{kSeeing - 0.1, Unseen, kNone, Look::Itself},
                      {kSeeing + 0.02, Ready, kGrowing, Look::Itself},
                      {kSeeing + TapGuard::kComingInSeconds + 0.05, Ready, kWhole, Look::Itself}}},
        Hold{.name = "ItsConditionWaits",
             .put = [](Game& game, SceneObject&) { Speak(game, Waiting); },
             .seen = {{0.1, Waiting, kWhole, Look::Darker}}},
        // Off by its own word, it is drawn as at rest: the disabled tint and sprite come only with
        // `interactable` off, and what turns it off this way shows that itself, as an owned offer's cover.
        Hold{.name = "ItsConditionIsOff",
             .put = [](Game& game, SceneObject&) { Speak(game, Off); },
             .seen = {{0.1, Off, kWhole, Look::Itself}}},
        Hold{.name = "NotInteractable",
             .put = [](Game& game, SceneObject&) { game.Get<Button>("Play").interactable = false; },
             .seen = {{0.1, Off, kWhole, Look::Disabled}}},
        Hold{.name = "ACover",
             .put = [](Game& game, SceneObject&) { CanvasAt(game, kOver, R"(, "TapCover": {})"); },
             .seen = {{0.1, Waiting, kWhole, Look::Darker}}},
        // A cover holds what draws at its own order too: a story's cover shares order 19 with the tips and
        // the furniture lesson's spotlights, and they wait beneath it as the screens under them do.
        Hold{.name = "ACoverAtItsOwnOrder",
             .put = [](Game& game, SceneObject&) { CanvasAt(game, 0, R"(, "TapCover": {})"); },
             .seen = {{0.1, Waiting, kWhole, Look::Darker}}},
        Hold{.name = "ACoverUnderIt",
             .put = [](Game& game, SceneObject&) { CanvasAt(game, kUnder, R"(, "TapCover": {})"); },
             .seen = {{0.1, Ready, kWhole, Look::Itself}}},
        Hold{.name = "NestedInALockedGroup",
             .seen = {{0.1, Waiting, kWhole, Look::Darker, "Outer"}, {0.1, Waiting, kWhole, Look::Itself}},
             .children = R"({"CanvasGroup": {"interactable": false}, "children": [
                               {"name": "Outer", "template": "parts/button",
                                "children": [{"name": "Play", "template": "parts/button"}]}]})"},
        Hold{.name = "BeneathAClosing",
             .put = [](Game& game, SceneObject&) { CloseAbove(game); },
             .seen = {{0.1, Waiting, kWhole, Look::Darker},
                      {kClosing - 0.05, Waiting, kWhole, Look::Darker},
                      {kClosing + 0.05, Ready, kWhole, Look::Itself}}},
        // Every window is drawn at order 20, so what closes may share its order with what lay beneath it:
        // that is held too, and the quick tap after the closing one presses nothing there.
        Hold{.name = "BeneathAClosingAtItsOwnOrder",
             .put = [](Game& game, SceneObject&) { CloseAt(game, 0); },
             .seen = {{0.1, Waiting, kWhole, Look::Darker}, {kClosing + 0.05, Ready, kWhole, Look::Itself}}},
        Hold{.name = "OverAClosing",
             .put = [](Game& game, SceneObject&) { CloseAt(game, kUnder); },
             .seen = {{0.1, Ready, kWhole, Look::Itself}}},
        // A say dialog reports its close as from the tap on its last line, which may come while the hold of
        // a later closing runs: what lay beneath the dialog joins that hold, until it ends.
        Hold{.name = "BeneathAClosingReportedLate",
             .put =
                 [](Game& game, SceneObject&) {
                   const double running = CloseAt(game, kUnder);
                   CloseAt(game, kOver, running - 0.1);
                 },
             .seen = {{0.1, Waiting, kWhole, Look::Darker},
                      {kClosing - 0.05, Waiting, kWhole, Look::Darker},
                      {kClosing + 0.05, Ready, kWhole, Look::Itself}}},
        Hold{.name = "OpenedSinceAClosing",
             .put =
                 [](Game& game, SceneObject& canvas) {
                   CloseAbove(game);
                   TapGuard::Opening(canvas, true);
                 },
             .seen = {{0.1, Ready, kWhole, Look::Itself}}}),
    [](const auto& info) { return info.param.name; });

// Each world's clock starts again from 0, so what closed in the world before holds nothing in the next.
TEST(Readiness, AClosingHoldsOnlyInItsOwnWorld) {
  constexpr std::string_view kPlay = R"({"name": "Play", "template": "parts/button"})";
  {
    Game before;
    before.Show(kPlay);
    before.RunSeconds(5);
    CloseAbove(before);
  }
  Game game;
  game.Show(kPlay);
  EXPECT_TRUE(Readiness::Of(game.Get("Play").GetObject()).TakesPress());
}

// A control's own `interactable` counts, also where the walk finds no control of it and so hears the one
// above: while it is disabled, or on an object without a rectangle.
TEST(Readiness, ASelectableOffByItsOwnWordIsNotInteractable) {
  Game game;
  game.Show(R"({"name": "Outer", "template": "parts/button", "children": [
                 {"name": "Play", "template": "parts/button", "Button": {"interactable": false}},
                 {"name": "Bare", "position": [0, 0, 0], "Button": {"interactable": false}}]})");
  ASSERT_TRUE(game.Get<Button>("Outer").IsInteractable());
  Button& disabled = game.Get<Button>("Play");
  disabled.SetEnabled(false);
  EXPECT_FALSE(disabled.IsInteractable()) << "disabled";
  const Button& bare = game.Get<Button>("Bare");
  ASSERT_EQ(bare.GetObject().GetTransform().AsRect(), nullptr);
  EXPECT_FALSE(bare.IsInteractable()) << "without a rectangle";
}

}  // namespace
}  // namespace engine

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

class PopUpTutorialButton;
class TutorialEvent;
enum class PopUpTutorialID;

/// Runs the lessons that pop up inside a level. A lesson whose moment comes while the player is tapping waits
/// for a pause in the tapping, with the dock at rest, since a card that opens under a tapping finger takes
/// taps one way or the other. The one that shows holds the board still.
class PopUpsTutorial : public engine::Component {
 public:
  static void Describe(engine::Type<PopUpsTutorial>& type);

  static inline engine::Event<engine::Ref<TutorialEvent>> TutorialTriggered;
  /// While one is showing, power-ups refuse.
  static bool IsActive() { return *isActive_; }
  static void Opened() { *isActive_ = true; }
  static void Closed() { *isActive_ = false; }
  /// A lesson shows only once this long has passed without a press.
  static constexpr double kCalmSeconds = 0.5;

  void InitTutorials();
  void FinishTutorials();
  /// Ignored unless a level is being played and no pop-up shows or waits.
  void OnTutorialTriggered(PopUpTutorialID id);

 private:
  void OnStart() override;
  void Drop() { waiting_ = nullptr; }
  engine::Routine ShowWhenCalm();
  /// While no tap has come for a while, no tile flies or vanishes, and the level is being played.
  static bool IsCalm();
  void Show(engine::Ref<TutorialEvent> event);

  std::vector<engine::Ref<TutorialEvent>> tutorialEvents_;
  /// For authors only: each button listens for itself.
  std::vector<engine::Ref<PopUpTutorialButton>> popUpsButtons_;
  /// The lesson whose moment has come, until it shows.
  engine::Ref<TutorialEvent> waiting_;
  static inline engine::PerWorld<bool> isActive_;
};

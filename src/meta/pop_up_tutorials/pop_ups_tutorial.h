#pragma once

#include <vector>

#include "engine/scene/component.h"

class PopUpTutorialButton;
class TutorialEvent;
enum class PopUpTutorialID;

/// Runs the lessons that pop up inside a level. The one that shows holds the board still once it has opened.
class PopUpsTutorial : public engine::Component {
 public:
  static void Describe(engine::Type<PopUpsTutorial>& type);

  static inline engine::Event<engine::Ref<TutorialEvent>> TutorialTriggered;
  /// While one is showing, power-ups refuse.
  static inline bool IsActive = false;

  void InitTutorials();
  void FinishTutorials();
  /// Ignored unless a level is being played and no pop-up shows.
  void OnTutorialTriggered(PopUpTutorialID id);

 private:
  void OnStart() override;

  std::vector<engine::Ref<TutorialEvent>> tutorialEvents_;
  /// For authors only: each button listens for itself.
  std::vector<engine::Ref<PopUpTutorialButton>> popUpsButtons_;
};

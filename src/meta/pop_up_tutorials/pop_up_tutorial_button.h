#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

class TutorialEvent;
enum class PopUpTutorialID;

/// The look of some pop-up tutorials: a highlight and a description, which a tap anywhere dismisses once the
/// player can have seen it. It holds the board still from the moment it starts to open.
class PopUpTutorialButton : public engine::Component {
 public:
  static void Describe(engine::Type<PopUpTutorialButton>& type);

  static inline engine::Event<PopUpTutorialID> OnButtonClicked;

  /// Those that it shows.
  std::vector<PopUpTutorialID> EventsID;
  /// Holds all that shows.
  engine::Ref<engine::SceneObject> MaskContainers;
  engine::Ref<engine::SceneObject> DescriptionPosition;
  /// It goes over the power-up's button.
  engine::Ref<engine::SceneObject> MaskObject;
  engine::Ref<engine::SceneObject> DescriptionObject;
  engine::Ref<engine::Label> DescriptionText;
  /// None while it is hidden.
  engine::Ref<TutorialEvent> TriggeredEvent;

  void OnTutorialTriggered(engine::Ref<TutorialEvent> event);
  void TriggerTutorial();
  void SetPositions();
  /// At the end of its opening.
  void OnOpened();
  void OnClick();

 private:
  void OnStart() override;
  void Close();
};

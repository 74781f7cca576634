#pragma once

#include "qa/cheats/cheat_method_info.h"
#include "qa/popup/page_controls.h"

class ParameterUIElement;

/// One cheat method. A click unfolds its arguments and the button that runs it.
class MethodUIElement : public engine::Component {
 public:
  static void Describe(engine::Type<MethodUIElement>& type);

  /// The row that is unfolded.
  // It reads as none once its world has gone.
  static inline engine::Ref<MethodUIElement> LastPressed;

  engine::Ref<engine::Label> title, description;
  engine::Ref<engine::Button> Apply;
  engine::Ref<engine::SceneObject> ExtraPanel;
  /// The fields go in front of its last child.
  engine::Ref<engine::Transform> MethodsContainer;

  void Initialize(const CheatMethodInfo& method);
  void OnClick();
  /// Throws, with nothing run and the fields as they are, when one of them cannot be read.
  void OnSave();

 private:
  void ResetFields();

  engine::Ref<ParameterUIElement> parameterTemplate_;
  CheatMethodInfo cheat;
  std::vector<engine::Ref<ParameterUIElement>> Parameters;
};

/// A row that shows nothing of its method.
class MethodsUIElement : public engine::Component {
 public:
  void Initialize(const CheatMethodInfo&) {}
};

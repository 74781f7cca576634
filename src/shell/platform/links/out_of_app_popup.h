#pragma once

#include <string>

#include "engine/scene/component.h"

/// A plain "you are about to leave the game" question.
class OutOfAppPopup : public engine::Component {
 public:
  static void Describe(engine::Type<OutOfAppPopup>& type);

  engine::Ref<engine::SceneObject> panel;

  void Show(engine::Callback<> callback);
  void Accept();
  void Cancel();

 private:
  engine::Callback<> callback_;
};

/// The same question with texts of the caller's, as the shell sees `OutAppMessage`.
class IOutAppMessage {
 public:
  virtual ~IOutAppMessage() = default;

  /// An empty title leaves the authored one. The caller then activates the popup's object.
  virtual void SetMessageSimple(const std::string& message, engine::Callback<> acceptCallback,
                                const std::string& title) = 0;
};

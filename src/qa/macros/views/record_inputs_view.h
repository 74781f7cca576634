/*
 * Declares the recording overlay's component and the labels, buttons, fields and panels it holds.
 * Apart from Describe everything is private, lifecycle overrides included, so other classes cannot
 * start or stop a recording through this type.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

/// The overlay with which a tester records, uploads and downloads macros.
class RecordInputsView : public engine::Component {
 public:
  static void Describe(engine::Type<RecordInputsView>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Record();
  void Stop();
  void SwapButtons();
  void Upload();
  void Download();
  void OnReading(bool reading);
  void ShowControls(bool shown);

  engine::Ref<engine::Label> time_;
  engine::Ref<engine::Button> recordButton_, stopButton_, uploadButton_, downloadButton_, cancelButton_;
  engine::Ref<engine::InputField> nameField_, descriptionField_, idField_;
  engine::Ref<engine::SceneObject> savePanel_, recordControls_, topMenu_, macrosMenu_;
  // Starts false, so a fresh overlay counts as idle until a handler changes it.
  bool isRecording = false;
};

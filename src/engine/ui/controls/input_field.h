#pragma once

#include <string>
#include <string_view>

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/text_buffer.h"

namespace engine {

class Label;

/// A text that the player edits while its object is selected.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
 public:
  static void Describe(Type<InputField>& type);

  InputField() { ShowNoPress(); }

  /// Slides inside its parent's rectangle to keep the caret in sight.
  Ref<Label> textComponent;
  /// Enabled while the text is empty.
  Ref<Label> placeholder;
  /// A child of the text's object.
  Ref<RectTransform> caret;
  ContentType contentType = ContentType::Standard;
  /// The most characters that can be typed; 0 is no limit.
  int characterLimit = 0;
  bool multiLine = false;
  bool readOnly = false;
  /// Asks a device with a keyboard on its screen not to show it. No present host has one.
  bool hideSoftKeyboard = false;

  CallList<std::string> onValueChanged;
  CallList<std::string> onSelect;
  /// After Enter, before `onEndEdit`.
  CallList<std::string> onSubmit;
  /// After Enter, and when the selection moves elsewhere.
  CallList<std::string> onEndEdit;

  const std::string& Text() const { return text_; }
  /// Puts the caret at the end, and raises `onValueChanged` when that is a change.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  /// As if typed at the caret: only what the content type and the limit allow.
  void Insert(std::string_view typed);

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEvent& event) override;
  void OnSelect(PointerEvent&) override { ActivateInputField(); }
  void OnDeselect(PointerEvent&) override { DeactivateInputField(); }

 protected:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  /// Takes over the text and the caret of an edited buffer.
  void Commit(const TextBuffer& buffer);
  void Obey(const Keystroke& stroke);
  void Submit();
  void ShowText();
  void ShowCaret();

  std::string text_;
  /// In characters.
  int caretIndex_ = TextBuffer::kEnd;
  bool focused_ = false;
  double blinkStart_ = 0;
  /// How far the text has been moved to keep the caret in sight.
  Vec2 slide_{0};
};

}  // namespace engine

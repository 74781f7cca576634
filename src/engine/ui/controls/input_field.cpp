/*
 * Edits a text by keyboard and pointer and draws it through a label. An edit builds a TextBuffer
 * from the stored text and caret, changes it and hands it to Commit, which stores both and reports
 * a changed text. Keystrokes are obeyed in OnFrame while the field is focused. OnLateFrame then
 * fills the label before it places the caret, because the caret is measured on the label's text.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1.06F;
constexpr std::string_view kDot = "•";

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Base<Selectable>()
      .Field("text", &InputField::text_)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("multiLine", &InputField::multiLine)
      .Field("readOnly", &InputField::readOnly)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onSelect", &InputField::onSelect)
      .Field("onSubmit", &InputField::onSubmit)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Operation("SetText", &InputField::SetText);
}

// Unlike Insert, this passes on neither the content type nor the character limit.
void InputField::SetText(const std::string& text) { Commit(TextBuffer(text, TextBuffer::kEnd)); }

void InputField::SetTextWithoutNotify(const std::string& text) {
  const TextBuffer buffer(text, TextBuffer::kEnd);
  text_ = buffer.Text();
  caretIndex_ = buffer.Caret();
}

void InputField::Insert(std::string_view typed) {
  TextBuffer buffer(text_, caretIndex_);
  buffer.Insert(typed, {contentType, characterLimit, multiLine});
  Commit(buffer);
}

// Restarting the blink keeps the caret lit while the player types. A mere caret move leaves the
// text equal and raises nothing.
void InputField::Commit(const TextBuffer& buffer) {
  caretIndex_ = buffer.Caret();
  blinkStart_ = Time::UnscaledNow();
  const std::string before = std::exchange(text_, buffer.Text());
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  // Set before Select, which may come back here through OnSelect; the guard above then ends that
  // second call, and `onSelect` is raised once.
  focused_ = true;
  caretIndex_ = TextBuffer::kEnd;
  blinkStart_ = Time::UnscaledNow();
  Select();
  onSelect.Invoke(text_);
}

void InputField::DeactivateInputField() {
  // The flag is cleared before the event, so a later deselection, such as one after Submit, does
  // not raise `onEndEdit` again.
  if (std::exchange(focused_, false)) onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  ActivateInputField();
  if (!focused_ || !textComponent) return;
  const RectTransform& area = textComponent->Rectangle();
  const auto point = ScreenPointToLocalPointInRectangle(area, event.position, event.pressRaycast.camera);
  // Activation has put the caret at the end; the pressed point now overrides that, also in a field
  // that was focused before.
  if (point) Commit(TextBuffer(text_, textComponent->CaretAt(*point)));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnFrame() {
  if (focused_ && !IsInteractable()) DeactivateInputField();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Tested for each stroke, since Return or Escape earlier in the same frame may have ended the
    // editing.
    if (focused_) Obey(stroke);
  }
}

// The order matters: Return and Escape come before the `readOnly` test, so a read-only field can
// still be submitted or left. Pasted text goes through Insert and so meets the same limits as
// typing.
void InputField::Obey(const Keystroke& stroke) {
  if (stroke.key == Key::Return && !multiLine) return Submit();
  if (stroke.key == Key::Escape) return DeactivateInputField();
  if (readOnly) return;
  if (stroke.key == Key::None) return Insert(stroke.text);
  if (stroke.key == Key::Return) return Insert("\n");
  if (stroke.key == Key::V && stroke.control) return Insert(Application::Clipboard());
  TextBuffer buffer(text_, caretIndex_);
  buffer.Press(stroke.key);
  Commit(buffer);
}

void InputField::Submit() {
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputField::OnLateFrame() {
  if (placeholder) placeholder->SetEnabled(text_.empty());
  if (!textComponent) return;
  ShowText();
  if (caret) ShowCaret();
}

void InputField::ShowText() {
  textComponent->richText = false;
  std::string& shown = textComponent->text;
  if (contentType != ContentType::Password && contentType != ContentType::Pin) {
    shown = text_;
    return;
  }
  shown.clear();
  for (const char byte : text_) {
    // In UTF-8 the later bytes of a character have the top bits 10. "é" is C3 A9: C3 adds a dot
    // and A9 is skipped, so the dots match the caret's count in characters.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) shown += kDot;
  }
}

void InputField::ShowCaret() {
  // Lit for the first 0.53 s of each 1.06 s, counted from the last edit or activation.
  const bool lit = Repeat(float(Time::UnscaledNow() - blinkStart_), kBlinkSeconds) < kBlinkSeconds / 2;
  caret->GetObject().SetActive(focused_ && lit);
  RectTransform& area = textComponent->Rectangle();
  Vec2 slide(0);
  if (focused_) {
    // An index past the end is drawn after the last character.
    const Rect line = textComponent->CaretBefore(std::min(caretIndex_, textComponent->CharacterCount()));
    caret->SetSize({caret->Size().x, line.height});
    caret->SetLocalPosition(Vec3(line.Center(), 0));
    // With the right edge at 200 and the caret at 230 the text moves by -30. Without focus the
    // slide is 0, and the text returns to its place.
    slide.x = std::min(area.GetRect().Max().x - line.x, 0.0F);
    if (multiLine) slide.y = std::max(area.GetRect().y - line.y, 0.0F);
  }
  // Only the difference from the last slide is applied, so a position given to the label from
  // elsewhere is kept.
  const Vec2 step = slide - std::exchange(slide_, slide);
  if (step != Vec2(0)) area.SetAnchoredPosition(area.AnchoredPosition() + step);
}

}  // namespace engine

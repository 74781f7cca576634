#pragma once

#include <optional>

#include "foundation/save/variable_base.h"
#include "qa/popup/page_controls.h"

/// One save variable, with the editor that fits its type. An edit goes to `PendingEdits`.
class VariableUIElement : public engine::Component {
 public:
  static void Describe(engine::Type<VariableUIElement>& type);

  /// The row whose options are open.
  // It reads as none once its world has gone.
  static inline engine::Ref<VariableUIElement> LastPressed;

  engine::Ref<engine::Label> title, description;
  engine::Ref<engine::SceneObject> NoBool, Date, Bool, Panel;
  engine::Ref<engine::InputField> NoBoolValue, seconds, milliseconds;
  engine::Ref<engine::Label> NoBoolDefValue, dateText, timeText, DateDefValue;
  engine::Ref<engine::Button> dateButton, timeButton;
  engine::Ref<engine::Toggle> BoolValue, BoolDefValue;
  /// On while there is an edit; switching it off drops that.
  engine::Ref<engine::Toggle> selected;

  /// `collectionName` puts that in the title; `newValue` is the pending edit. Throws for a flag or date whose
  /// stored text is none.
  void Initialize(const VariableBase& variable, bool collectionName,
                  const std::optional<std::string>& newValue);

  void OnClickOption() { LastPressed == this ? CloseOption() : OpenOption(); }
  void OpenOption();
  void CloseOption();

  void OnClickCopyNoBooleanValue() const;
  void OnClickPasteNoBooleanValue();
  void OnClickCopyNoBooleanDefault() const;
  void OnClickCopyDateValue() const;
  /// Throws when the clipboard holds no date.
  void OnClickPasteDateValue();
  void onClickDate();
  void onClickTime();
  void OnCancelEdition() {}

 private:
  void OnEnable() override { CloseOption(); }

  void SetUpFlag(const std::string& value);
  void SetUpDate(const std::string& value);
  void SetUpText(const std::string& value);
  void ShowDate(engine::DateTime date);
  std::string DateText() const;
  void MarkDate() { markAsChanged(DateText()); }

  void markAsChanged(const std::string& text);
  void onSelectedToSave(bool on);

  const VariableBase* variable_ = nullptr;
  std::string startingValue_;
};

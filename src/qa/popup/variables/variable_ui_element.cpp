/*
 * Fills one row of the page for a save variable and turns what is typed, switched, picked or
 * pasted into a pending edit. Initialize chooses one of three editors by type, fills it with the
 * pending value or else the stored one, and only then listens to it, so that filling is not taken
 * for an edit. Later changes meet in markAsChanged, which switches the toggle on and stores the
 * text in PendingEdits; switching the toggle off drops that text. The rows share LastPressed, so
 * that opening one option panel closes another.
 */
#include "qa/popup/variables/variable_ui_element.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "qa/popup/variables/pending_edits.h"
#include "shell/platform/native/native_picker.h"

namespace {

using engine::Application;
using engine::ContentType;
using Glimmerbark::VeziRivezurev::PersistentTypeData;
using Glimmerbark::VeziRivezurev::TypeData;
using Row = VariableUIElement;

ContentType ContentFor(TypeData type) {
  if (type == TypeData::Int) return ContentType::IntegerNumber;
  return type == TypeData::Float || type == TypeData::Double ? ContentType::DecimalNumber
                                                             : ContentType::Standard;
}

/// A number as the store writes it. Anything else stays as it is, so that it can be mended.
std::string Normalised(const std::string& text, TypeData type) {
  // Text that does not fit the type must not reach Parse: "abc" for an Int comes back as "abc".
  if (ContentFor(type) == ContentType::Standard || !PersistentTypeData::IsReadable(text, type)) return text;
  return PersistentTypeData::TextOf(
      PersistentTypeData::Parse(text, *PersistentTypeData::GetTypeFromEnum(type)));
}

// For "2024-3-7", "-" and index 1 this gives 3. The label must have the form that ShowDate writes,
// since at() throws for a part that is not there.
int NumberAt(const engine::Label& label, std::string_view separator, int index) {
  return engine::ParseNumber<int>(engine::Split(label.text, separator).at(index));
}

}  // namespace

// onClickDate and onClickTime are not listed, because SetUpDate attaches them in code.
void Row::Describe(engine::Type<Row>& type) {
  type.Field("title", &Row::title)
      .Field("description", &Row::description)
      .Field("NoBool", &Row::NoBool)
      .Field("NoBoolValue", &Row::NoBoolValue)
      .Field("NoBoolDefValue", &Row::NoBoolDefValue)
      .Field("Date", &Row::Date)
      .Field("dateButton", &Row::dateButton)
      .Field("dateText", &Row::dateText)
      .Field("timeButton", &Row::timeButton)
      .Field("timeText", &Row::timeText)
      .Field("seconds", &Row::seconds)
      .Field("milliseconds", &Row::milliseconds)
      .Field("DateDefValue", &Row::DateDefValue)
      .Field("Bool", &Row::Bool)
      .Field("BoolValue", &Row::BoolValue)
      .Field("BoolDefValue", &Row::BoolDefValue)
      .Field("Panel", &Row::Panel)
      .Field("selected", &Row::selected)
      .Operation("OnClickOption", &Row::OnClickOption)
      .Operation("OnClickCopyNoBooleanValue", &Row::OnClickCopyNoBooleanValue)
      .Operation("OnClickPasteNoBooleanValue", &Row::OnClickPasteNoBooleanValue)
      .Operation("OnClickCopyNoBooleanDefault", &Row::OnClickCopyNoBooleanDefault)
      .Operation("OnClickCopyDateValue", &Row::OnClickCopyDateValue)
      .Operation("OnClickPasteDateValue", &Row::OnClickPasteDateValue)
      .Operation("OnCancelEdition", &Row::OnCancelEdition);
}

// The variable is kept by address, so it must outlive the row. Call this once for a row: a second
// call would add the listeners again.
void Row::Initialize(const VariableBase& variable, bool collectionName,
                     const std::optional<std::string>& newValue) {
  variable_ = &variable;
  startingValue_ = variable.Value();
  const TypeData type = variable.IdType();
  title->text = collectionName ? variable.FullPath() : variable.NameVariable();
  if (type != TypeData::DateTime) title->text += " (" + startingValue_ + ")";
  description->text = variable.Description();
  PageControls::Show(description, !description->text.empty());
  // Without an edit the toggle is off and cannot be pressed; markAsChanged is what switches it on.
  selected->interactable = newValue.has_value();
  selected->SetIsOnWithoutNotify(newValue.has_value());
  selected->onValueChanged.Add(this, &Row::onSelectedToSave);

  const std::string value = newValue.value_or(startingValue_);
  if (type == TypeData::Bool) return SetUpFlag(value);
  type == TypeData::DateTime ? SetUpDate(value) : SetUpText(value);
}

void Row::SetUpFlag(const std::string& value) {
  Bool->SetActive(true);
  BoolValue->SetIsOn(engine::ParseBool(value));
  BoolDefValue->SetIsOn(variable_->GetDefaultValue<bool>());
  BoolValue->onValueChanged.Add(this, [this](bool on) { markAsChanged(engine::ToText(on)); });
}

void Row::SetUpDate(const std::string& value) {
  Date->SetActive(true);
  // A pending edit need not be a date.
  const auto date = engine::DateTime::TryParse(value);
  // When the pending text is no date the row shows the stored one, but the pending text itself
  // stays until the tester changes something.
  ShowDate(date ? *date : engine::DateTime::Parse(startingValue_));
  DateDefValue->text = variable_->DefaultValue();
  // Day and time are labels, changed by a picker or a paste, while seconds and milliseconds are
  // typed and report through their own fields.
  dateButton->onClick.Add(this, &Row::onClickDate);
  timeButton->onClick.Add(this, &Row::onClickTime);
  seconds->onValueChanged.Add(this, &Row::MarkDate);
  milliseconds->onValueChanged.Add(this, &Row::MarkDate);
}

void Row::SetUpText(const std::string& value) {
  NoBool->SetActive(true);
  NoBoolValue->contentType = ContentFor(variable_->IdType());
  NoBoolValue->SetText(Normalised(value, variable_->IdType()));
  NoBoolDefValue->text = Normalised(variable_->DefaultValue(), variable_->IdType());
  NoBoolValue->onValueChanged.Add(this, &Row::markAsChanged);
}

void Row::ShowDate(engine::DateTime date) {
  dateText->text = fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
  timeText->text = fmt::format("{}:{}", date.Hour(), date.Minute());
  // Set without notice, since each of these two fields would call MarkDate, the first one while
  // the other still held its old text.
  seconds->SetTextWithoutNotify(engine::ToText(date.Second()));
  milliseconds->SetTextWithoutNotify(engine::ToText(date.Millisecond()));
}

// The milliseconds are padded to three digits: 7 gives "2024-3-7 14:5:9.007", where a bare ".7"
// would read as 700 milliseconds.
std::string Row::DateText() const {
  return fmt::format("{} {}:{}.{:0>3}", dateText->text, timeText->text, seconds->Text(),
                     milliseconds->Text());
}

void Row::markAsChanged(const std::string& text) {
  // If the toggle was off, this runs onSelectedToSave, which makes it pressable so that the edit
  // can be dropped again.
  selected->SetIsOn(true);
  PendingEdits::Set(*variable_, text);
}

void Row::onSelectedToSave(bool on) {
  selected->interactable = on;
  if (on) return;
  PendingEdits::Drop(*variable_);
  // Put back without notice: a notice would reach markAsChanged, which would switch the toggle on
  // and store an edit again.
  NoBoolValue->SetTextWithoutNotify(startingValue_);
}

void Row::OpenOption() {
  // The other row has to close first, because its CloseOption clears LastPressed, which is then
  // free to name this row.
  if (LastPressed) LastPressed->CloseOption();
  LastPressed = this;
  Panel->SetActive(true);
}

void Row::CloseOption() {
  // OnEnable calls this too, so a row that comes on must not wipe the mark of another row whose
  // panel is open.
  if (LastPressed == this) LastPressed = nullptr;
  Panel->SetActive(false);
}

void Row::OnClickCopyNoBooleanValue() const { Application::SetClipboard(NoBoolValue->Text()); }
// SetText notifies, so pasted text becomes a pending edit in the same way as typed text.
void Row::OnClickPasteNoBooleanValue() { NoBoolValue->SetText(Application::Clipboard()); }
void Row::OnClickCopyNoBooleanDefault() const { Application::SetClipboard(NoBoolDefValue->text); }
void Row::OnClickCopyDateValue() const { Application::SetClipboard(DateText()); }

void Row::OnClickPasteDateValue() {
  // Parse runs before anything changes, so a clipboard without a date leaves the row and its
  // pending edit as they were. ShowDate is silent, hence the single MarkDate after it.
  ShowDate(engine::DateTime::Parse(Application::Clipboard()));
  MarkDate();
}

void Row::onClickDate() {
  const auto picked = [this](int year, int month, int day) {
    dateText->text = fmt::format("{}-{}-{}", year, month, day);
    MarkDate();
  };
  // The picker starts from the label and not from the stored value, so a second pick goes on from
  // the first.
  NativePicker::PickDate(NumberAt(*dateText, "-", 0), NumberAt(*dateText, "-", 1),
                         NumberAt(*dateText, "-", 2), {this, picked});
}

void Row::onClickTime() {
  const auto picked = [this](int hour, int minute) {
    timeText->text = fmt::format("{}:{}", hour, minute);
    MarkDate();
  };
  NativePicker::PickTime(NumberAt(*timeText, ":", 0), NumberAt(*timeText, ":", 1), {this, picked});
}

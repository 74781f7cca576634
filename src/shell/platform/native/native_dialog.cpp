#include "shell/platform/native/native_dialog.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"

namespace {

void ShowUnlessEmpty(engine::Label& label, const std::string& text) {
  label.text = text;
  label.GetObject().SetActive(!text.empty());
}

}  // namespace

void NativeDialog::Describe(engine::Type<NativeDialog>& type) {
  type.Field("title", &NativeDialog::title_)
      .Field("message", &NativeDialog::message_)
      .Field("button", &NativeDialog::button_);
}

void NativeDialog::Show(const std::string& title, const std::string& message,
                        const std::vector<Choice>& choices) {
  engine::Instantiate(engine::Assets::Load<NativeDialog>("native/dialog"))->Open(title, message, choices);
}

void NativeDialog::Open(const std::string& title, const std::string& message,
                        const std::vector<Choice>& choices) {
  engine::KeepAcrossScenes(GetObject());
  ShowUnlessEmpty(*title_, title);
  ShowUnlessEmpty(*message_, message);
  for (const Choice& choice : choices) AddButton(choice);
}

void NativeDialog::AddButton(const Choice& choice) {
  const auto button = engine::Instantiate(button_, button_->GetTransform().Parent());
  button->GetObject().SetName(choice.caption);
  button->GetObject().SetActive(true);
  button->GetComponentInChildren<engine::Label>()->text = choice.caption;
  button->onClick.Add(this, [this, chosen = choice.chosen] {
    GetObject().SetActive(false);
    engine::Destroy(GetObject());
    chosen();
  });
}

/*
 * Shows a yes-or-no form that stays across scenes, and hands its one answer to the callback given
 * when it was shown.
 */
#include "services/consent/local/consent_form.h"

#include "engine/prelude.h"

namespace services {

void ConsentForm::Describe(engine::Type<ConsentForm>& type) {
  type.Operation("Choose", &ConsentForm::Choose);
}

engine::Ref<ConsentForm> ConsentForm::Show(engine::Callback<bool> answered) {
  const auto form = engine::Instantiate(engine::Assets::Load<ConsentForm>("services/consent_form"));
  engine::KeepAcrossScenes(form->GetObject());
  form->answered_ = std::move(answered);
  return form;
}

void ConsentForm::Choose(bool allowed) {
  // Hidden before the callback runs, so that nothing the callback opens has to share the display
  // with it.
  GetObject().SetActive(false);
  engine::Destroy(GetObject());
  answered_(allowed);
}

}  // namespace services

#include "shell/platform/links/out_of_app_popup.h"

#include "engine/scene/transform.h"

void OutOfAppPopup::Describe(engine::Type<OutOfAppPopup>& type) {
  type.Field("panel", &OutOfAppPopup::panel)
      .Operation("Accept", &OutOfAppPopup::Accept)
      .Operation("Cancel", &OutOfAppPopup::Cancel);
}

void OutOfAppPopup::Show(engine::Callback<> callback) {
  callback_ = std::move(callback);
  GetTransform().SetAsLastSibling();
  panel->SetActive(true);
}

void OutOfAppPopup::Accept() {
  callback_();
  panel->SetActive(false);
}

void OutOfAppPopup::Cancel() { panel->SetActive(false); }

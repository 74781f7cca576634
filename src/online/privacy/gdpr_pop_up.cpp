/*
 * Shows or hides the notice in the layout that fits the screen; accepting it records that it was
 * shown and hides it.
 */
#include "online/privacy/gdpr_pop_up.h"

#include "engine/preferences/preferences.h"
#include "engine/render/screen.h"

void GDPRPopUp::Describe(engine::Type<GDPRPopUp>& type) {
  type.Field("GDPRChildPortrait", &GDPRPopUp::GDPRChildPortrait)
      .Field("GDPRChildLandscape", &GDPRPopUp::GDPRChildLandscape)
      .Operation("AcceptAndKill", &GDPRPopUp::AcceptAndKill);
}

void GDPRPopUp::SetGDPRStatus(bool value) {
  // A square screen counts as portrait.
  const bool landscape = engine::Screen::Height() < engine::Screen::Width();
  (landscape ? GDPRChildLandscape : GDPRChildPortrait)->SetActive(value);
}

void GDPRPopUp::AcceptAndKill() {
  engine::Preferences::SetInt("HasShownGDPR", 1);
  // Both are hidden, as the screen may have turned since the notice was shown.
  GDPRChildPortrait->SetActive(false);
  GDPRChildLandscape->SetActive(false);
}

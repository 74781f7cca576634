/*
 * Ties the activity of the credits list to the window's show and hide animations.
 */
#include "meta/menus/credits_ui.h"

#include "engine/prelude.h"

void CreditsUI::Describe(engine::Type<CreditsUI>& type) {
  type.Base<MenuWindow>().Field("_creditsScrollView", &CreditsUI::creditsScrollView_);
}

void CreditsUI::OnEnable() {
  OnStartShowAnimation.Add(this, [this] { creditsScrollView_->SetActive(true); });
  // Waits for the end of the animation, so the list stays visible while the window closes.
  OnFinishHideAnimation.Add(this, [this] { creditsScrollView_->SetActive(false); });
  creditsScrollView_->SetActive(false);
}

void CreditsUI::OnDisable() {
  OnStartShowAnimation.RemoveAllOf(this);
  OnFinishHideAnimation.RemoveAllOf(this);
}

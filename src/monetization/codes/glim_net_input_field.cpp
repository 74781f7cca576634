/*
 * Sorts what is typed into the field into three cases. A riddle's answer is only reported to
 * analytics, a blocked code is reported and mocked in the field, and anything else goes to
 * GlimNetActions. The outcome comes back later through NetState's events, and the field shows it.
 */
#include "monetization/codes/glim_net_input_field.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/ui/controls/input_field.h"
#include "monetization/catalogue/glim_cross_actions.h"
#include "monetization/codes/glim_net_actions.h"
#include "monetization/codes/net_state.h"
#include "monetization/servers/server_reply.h"
#include "online/analytics/gk_analytics_adapter.h"

void SecretPassword::Describe(engine::Type<SecretPassword>& type) {
  type.Field("secret", &SecretPassword::secret)
      .Field("roomID", &SecretPassword::roomID)
      .Field("secretID", &SecretPassword::secretID)
      .Field("itemIDs", &SecretPassword::itemIDs)
      .Field("answer", &SecretPassword::answer);
}

void GlimNetInputField::Describe(engine::Type<GlimNetInputField>& type) {
  type.Field("secretKeys", &GlimNetInputField::secretKeys)
      .Field("_inputField", &GlimNetInputField::inputField_)
      .Operation("CallPromoCode", &GlimNetInputField::CallPromoCode);
}

void GlimNetInputField::OnCreate() {
  // A field that is already set wins; otherwise the one on the same object is used. The other
  // methods use it unchecked, so one of the two must exist.
  if (!inputField_) inputField_ = GetComponent<engine::InputField>();
  NetState::SuccesfullPromoEvent.Add(this, &GlimNetInputField::OnRewardSuccess);
  NetState::FailedPromoEvent.Add(this, &GlimNetInputField::OnRewardFailed);
}

void GlimNetInputField::OnEnable() { inputField_->SetText(""); }

void GlimNetInputField::CallPromoCode() {
  if (!GlimNetActions::instance) return;
  const std::string text = inputField_->Text();
  // The order matters: a text that is both a riddle's answer and a blocked code counts as an
  // answer. Neither kind is sent as a promo code.
  if (IsGameSecret()) return GkAnalyticsAdapter::SendEvent("Secret:_" + text);
  if (!IsCheat()) return GlimNetActions::instance->CallPromoCode(text);
  GkAnalyticsAdapter::SendEvent("Cheater", {{"Code", text}});
  inputField_->SetText("Cheater cheater!");
}

bool GlimNetInputField::IsGameSecret() const {
  return std::ranges::any_of(secretKeys, [this](const SecretPassword& key) {
    return engine::EqualsIgnoreCase(key.secret, inputField_->Text());
  });
}

bool GlimNetInputField::IsCheat() const {
  const std::string blocked = engine::Application::GetSettings().Text(
      "codes.blocked",
      "FrobzWEEpaZ,RefillTopOfferBox,RenewParlorBuy,RenewSupremeOffers,RenewExtraTitlesBuy,PlayZorbVd");
  // Whole pieces are compared, so "PlayZorb" isn't blocked by "PlayZorbVd". Empty pieces are
  // dropped, so an empty field is no cheat.
  return std::ranges::count(engine::Split(blocked, ",", engine::EmptyPieces::Drop), inputField_->Text()) > 0;
}

void GlimNetInputField::OnRewardSuccess(const NetPromo::Reward& reward) {
  engine::Log("Reward: {}", reward.game);
  const bool ours = reward.game == GlimCrossActions::instance()->GameName();
  inputField_->SetText(ours ? ServerReply::Abridged(reward.reply) : "Wrong game!");
}

// The error's text isn't shown; NetState::FailedCall has logged it already.
void GlimNetInputField::OnRewardFailed(const std::string&) { inputField_->SetText("u.u"); }

/*
 * Runs the game's redeem field on top of HttpPasswordRequest. SendReward filters clicks, takes a
 * lock, and then either handles a built-in code here or lets the base send it. The base's two
 * events bring the answer back, and the success handler checks the game, marks the code as used
 * and gives out the bundles. The lock is isCheatBeingProcessed: an accepted answer or a failure
 * opens it, and otherwise the timer or OnDisable does.
 */
#include "monetization/codes/password_controller.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "foundation/http/reward_response.h"
#include "foundation/keys/keys_file.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/servers/server_reply.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "online/privacy/ccpa.h"

namespace {

using engine::Preferences;

constexpr std::string_view kUsedKey = "CodesUsed";
constexpr float kClickSpacing = 0.5F;
constexpr double kPatience = 2;
constexpr int kYoungest = 1;
constexpr int kOldest = 65;

struct LocalCodes {
  // Must stay the first member, as the texts below are initialised from it in the order of
  // declaration.
  const engine::Settings& settings = engine::Application::GetSettings();
  std::string gimmeAll = settings.Text("codes.gimmeAll", "FrobzWEEpaZ");
  std::string touches = settings.Text("codes.touches", "ñPeekMarkings");
  std::string touchesWithLines = settings.Text("codes.touchesWithLines", "ñPeekSlantMarkings");
  std::string playVideo = settings.Text("codes.playVideo", "PlayVd");
};

/// False when the code is on the list already.
bool UseUp(const std::string& code) {
  const std::string used = Preferences::GetString(kUsedKey);
  // The list is kept as "abc,def,". The added commas let only whole codes match: ",def," is found
  // in ",abc,def," but ",de," is not.
  if (engine::Contains("," + used, "," + code + ",")) return false;
  Preferences::SetString(kUsedKey, used + code + ",");
  return true;
}

}  // namespace

void PasswordsControllerBase::Describe(engine::Type<PasswordsControllerBase>& type) {
  type.Base<HttpPasswordRequest>().Field("cheats", &PasswordsControllerBase::cheats);
}

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
  return std::ranges::find(cheats, code) != cheats.end();
}

void PasswordController::Describe(engine::Type<PasswordController>& type) {
  type.Base<PasswordsControllerBase>().Operation("SendReward", &PasswordController::SendReward);
}

void PasswordController::OnCreate() {
  const LocalCodes codes;
  cheats.insert(cheats.end(), {codes.gimmeAll, codes.touches, codes.touchesWithLines, codes.playVideo});
  // A built-in code whose setting is empty is taken out, so that it can't match.
  std::erase(cheats, "");
  OnSuccessCheat.Add(this, &PasswordController::OnRewardSuccess);
  OnFailCheat.Add(this, &PasswordController::OnRewardFail);
  // This override doesn't call the base's OnCreate, which would bind OnButtonClick to the same
  // button and send codes past the checks in SendReward.
  if (acceptButton_) acceptButton_->onClick.Add(this, &PasswordController::SendReward);
}

void PasswordController::SendReward() {
  // After a counted click at 5.0, one at 5.3 is ignored and one at 5.5 counts.
  const auto now = float(engine::Time::SinceSceneLoad());
  // A last click that lies ahead was made before this scene was loaded.
  if (now >= *waitToClick && now - *waitToClick < kClickSpacing) return;
  *waitToClick = now;
  if (std::exchange(isCheatBeingProcessed, true)) return;
  // Started before the exits below, so that the lock opens even when the field is empty or a local
  // code brings no answer.
  CallAfter(kPatience, {this, &PasswordController::TimeoutCheat});
  if (inputText().empty()) return;

  const auto [code, parameter] = SplitCode(inputText());
  IsCheat(code) ? CheckLocalCheats(code, parameter) : OnButtonClick();
}

void PasswordController::OnRewardSuccess(const RewardResponse& reply, const std::string& sent) {
  // The game is compared first, so a code for another game isn't used up. The code arrives in
  // lower case, so typing it with other capitals doesn't earn it twice.
  if (reply.game != VeziRivezurev::KeysFile::ProjectName() || !UseUp(sent)) return SetInputText("u.u");
  SetInputText(ServerReply::Abridged(reply.reply));
  CheckExistingRewardBundlesAndDo(reply);
  isCheatBeingProcessed = false;
}

void PasswordController::OnRewardFail(const RewardResponse*) { OnRewardFailed({}); }

void PasswordController::OnRewardFailed(const std::string&) {
  SetInputText("WRONG CODE!");
  isCheatBeingProcessed = false;
}

void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reply) {
  if (!reply.bundles) return;
  for (const RewardResponseData& bundle : *reply.bundles) {
    const std::string kind = engine::ToUpper(bundle.reward_type);
    if (kind == "GEMS") GiveGems(bundle);
    if (kind == "COINS") GiveCoins(bundle);
    // A quantity of 0 is stored as 1, and one of 90 as 65.
    if (kind == "AGEGATE")
      Preferences::SetInt(CCPA::kAgeKey, std::clamp(bundle.quantity, kYoungest, kOldest));
  }
}

void PasswordController::CheckLocalCheats(const std::string& code, const std::string&) {
  engine::Log("CheckLocalCheats");
  GkAnalyticsAdapter::SendEvent("Cheater", {{"Code", code}});
  const LocalCodes codes;
  if (code == codes.gimmeAll) GimmeAllCheat();
  if (code == codes.touches) OnToggleTouchOverlay.Invoke(false);
  if (code == codes.touchesWithLines) OnToggleTouchOverlay.Invoke(true);
  // The check for an empty setting is needed because every text contains the empty one.
  if (!codes.playVideo.empty() && engine::Contains(code, codes.playVideo)) Glim::Ads()->ShowVideoAd({}, "");
}

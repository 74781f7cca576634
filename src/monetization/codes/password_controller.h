#pragma once

#include <vector>

#include "engine/scene/per_world.h"
#include "monetization/codes/http_password_request.h"

namespace Glimmerbark::Http {
struct RewardResponseData;
}

/// A redeem field that keeps some codes to itself.
class PasswordsControllerBase : public HttpPasswordRequest {
 public:
  static void Describe(engine::Type<PasswordsControllerBase>& type);

  /// These never reach a server. Case counts.
  std::vector<std::string> cheats;

  virtual void OnRewardSuccess(const RewardResponse& reply, const std::string& sent) = 0;
  virtual void OnRewardFail(const RewardResponse* reply) = 0;
  virtual bool IsCheat(const std::string& code) const;
  virtual void OnRewardFailed(const std::string& data) = 0;
};

/// The game's redeem field. It honours each code once on a device, and answers in the field itself.
class PasswordController : public PasswordsControllerBase {
 public:
  using RewardResponseData = Glimmerbark::Http::RewardResponseData;

  static void Describe(engine::Type<PasswordController>& type);

  /// A code asks to switch the touch overlay; with true, that which has cross lines.
  static inline engine::Event<bool> OnToggleTouchOverlay;
  /// The time since the scene was loaded at the last click that counted, in the world that runs.
  static inline engine::PerWorld<float> waitToClick{-1};

  static bool IsValidEmail(std::string_view email);

  bool isCheatBeingProcessed = false;

  /// The accept button's action.
  void SendReward();

  void OnRewardSuccess(const RewardResponse& reply, const std::string& sent) override;
  void OnRewardFail(const RewardResponse* reply) override;
  void OnRewardFailed(const std::string& data) override;

  virtual void CheckExistingRewardBundlesAndDo(const RewardResponse& reply);
  virtual void CheckLocalCheats(const std::string& code, const std::string& parameter);

  // Hooks that this game leaves empty.
  virtual void GimmeAllCheat() {}
  virtual void GiveGems(const RewardResponseData&) {}
  virtual void GiveCoins(const RewardResponseData&) {}
  virtual void DoSpecialReward(int /*quantity*/) {}

 protected:
  /// Also adds the built-in codes, which are settings, to `cheats`.
  void OnCreate() override;
  /// The time-out ends with the object's activity, and must not leave the field locked.
  void OnDisable() override { TimeoutCheat(); }

 private:
  void TimeoutCheat() { isCheatBeingProcessed = false; }
};

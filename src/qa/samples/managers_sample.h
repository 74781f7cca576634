#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace Glimmerbark::Http {
struct RewardResponse;
}

/// Handlers for the buttons of a test canvas. They show how each of the locator's managers is called.
class ManagersTest : public engine::Component {
 public:
  static void Describe(engine::Type<ManagersTest>& type);

  engine::Ref<engine::Button> videoAdButton;
  engine::Ref<engine::Label> videoAdTitle;
  engine::Ref<engine::Button> purchaseButton01, purchaseButton02, purchaseButton03, subscriptionButton,
      surveyButton;
  engine::Ref<engine::SceneObject> hotSurveyTag;
  engine::Ref<engine::Sprite> targetSprite;
  /// The ids of the two adaptive sounds; 0 for none.
  std::uint64_t adaptiveAudio01 = 0, adaptiveAudio02 = 0;

  void OnVideoAvaible(bool available);
  void ShowVideoAd(const std::string& placement);
  void ShowInterstitial();
  void ShowOfferwall();

  void CallRateMePopup();
  void CallNotification();
  void TakeScreenshoot();
  void TakePortionShoot();
  void TakeSecondCameraShoot();

  void PlayBGM(const std::string& name);
  void StopAll();
  // Each replaces the other.
  void PlayAdaptiveSoundOne();
  void PlayAdaptiveTwo();

  // The popups, in managers_sample_popups.cpp.
  void OpenSimpleAlert();
  void OpenAlertByName(const std::string& name);
  void OpenGeneralPopup(const std::string& name);
  void GetCountry();
  /// Accepting stacks a modal popup on it, and accepting that a second question.
  void OpenConfirmAlert();
  void OnConfirmationCancel();
  void OnConfirmationAccept();
  void OnModalConfirm();

  void OnPasswordSuccess(const Glimmerbark::Http::RewardResponse& reply);
  void OnPasswordError();
  void LogLoginEvent();
  void TestSpawnParticles();
  void TestPointers(bool status);
  void LogFirEvent() {}
  void TestSaveManagerOnItem() {}

 private:
  void OnStart() override;
  void OnDisable() override;

  void ShowAvailability(bool available);
  engine::Routine PlayAdaptive(std::string name, std::uint64_t replaced,
                               std::uint64_t ManagersTest::*started);
  void Ask(const std::string& title, const std::string& message);
};

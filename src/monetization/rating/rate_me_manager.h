#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class RateMeUI;
namespace engine {
class Button;
}  // namespace engine

/// Asks the player for a rating now and then: at a launch, or on coming back to the game.
class RateMeManager : public engine::Component {
 public:
  struct Settings {
    static void Describe(engine::Type<Settings>& type);

    int showFirstPromptAfterHours = 2;
    /// After "remind me later".
    int successivePromptAfterHours = 6;
    /// Each prompt but the first needs more launches than this since the last.
    int successivePromptAfterLaunches = 5;
  };

  /// The preferences that it keeps.
  struct KeysCollection {
    static constexpr std::string_view ShowPromptAfter = "RateManager_ShowPrompAfter";
    static constexpr std::string_view IsFirstTimeLaunch = "RateManager_IsFirstTimeLaunch";
    static constexpr std::string_view AppUsageCount = "RateManager_AppUsageCount";
    static constexpr std::string_view LastPromptShown = "RateManager_PromptLastShown";
    static constexpr std::string_view DontShow = "RateManager_DontShow";
    static constexpr std::string_view LastVersionRated = "RateManager_VersionLastRated";
  };

  static void Describe(engine::Type<RateMeManager>& type);

  Settings settings;
  std::string rateMePopupName = "RateUsPopup";
  /// With both set, a minor is warned before leaving the game: a template's path, and a localization key.
  std::string outAppPopupRoute;
  std::string outAppMessage;

  engine::Ref<RateMeUI> GetRateMeUI() const { return rateMeUI_; }
  /// Whether it asks only when told to.
  bool HasCustomProjectBehaviour() const { return hasCustomProjectBehaviour_; }

  void AskForReview();
  void AskForReviewNow() { ShowDialog(); }
  /// Heeds nothing but "don't show again".
  void AskForNextReview();
  /// Whether a prompt is due: never after "don't show again", nor while this major.minor version is the one
  /// rated. Saying so counts as having shown it.
  bool CanAskForReview();
  bool IsFirstTimeLaunch() const;
  int GetAppUsageCount() const;
  /// Whether the version last rated has this one's major and minor numbers.
  bool AreCurrentAndPreviousMayorVersionEquals() const;

  void ShowDialog();
  void OnRemindMeLaterButtonPress();
  void OnRateItButtonPress();
  void RateWithWarning();
  void DontShowAgainButtonPress();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(AskAtLaunch()); }
  void OnAppPause(bool paused) override;

  void MarkIfLaunchIsFirstTime();
  void RecordAppLaunch();
  engine::Routine AskAtLaunch();
  bool TakeDuePrompt();
  void Bind(engine::Ref<engine::Button> button, void (RateMeManager::*handler)());
  void Dismiss();

  engine::Ref<RateMeUI> rateMeUI_;
  bool hasCustomProjectBehaviour_ = false;
};

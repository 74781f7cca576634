/*
 * Offers static access to managers whose references sit in the fields of one scene component. A
 * getter passes its field to Get(), which asks Instance() for the component and copies the
 * reference out. Callers must be ready for an empty reference, since both the component and the
 * single field can be missing. PopUp() and SetCameraDrag() are the two static functions that also
 * write a field.
 */
#pragma once

#include "engine/scene/component.h"

// Declarations are enough here, as the class only holds and returns references. They keep the
// managers' headers out of every file that includes this one.
class CameraDrag;
class CheatsManager;
class FirebaseManager;
class NotificationManager;
class RateMeManager;
class ShareManager;
class ToolAdsManager;
class ToolIAPManager;

namespace Glimmerbark::Particles {
class ParticleController;
}
namespace Glimmerbark::RivirevarerManager {
class PopupNavigationController;
class ToolAudioManager;
class TransitionController;
}  // namespace Glimmerbark::RivirevarerManager
namespace Glimmerbark::TimeManager {
class NTimeManager;
}

/// Hands out the shared managers, starts the tool managers, and saves when the game is put aside or closed.
/// Include the header of the manager that you use. One that the loaded scenes lack reads as none.
class Glim : public engine::Component {
 public:
  using PopupNavigationController = Glimmerbark::RivirevarerManager::PopupNavigationController;
  using ToolAudioManager = Glimmerbark::RivirevarerManager::ToolAudioManager;
  using TransitionController = Glimmerbark::RivirevarerManager::TransitionController;
  using ParticleController = Glimmerbark::Particles::ParticleController;
  using NTimeManager = Glimmerbark::TimeManager::NTimeManager;

  // Lists every reference field below by name; a new field needs its entry there too.
  static void Describe(engine::Type<Glim>& type);

  // This and the getters like it read the field at each call, so they follow a change of locator.
  // A reference that a caller stores does not.
  static engine::Ref<NotificationManager> Notifications() { return Get(&Glim::notificationManager_); }
  static engine::Ref<RateMeManager> RateMe() { return Get(&Glim::rateMeManager_); }
  static engine::Ref<ShareManager> Share() { return Get(&Glim::share_); }
  // Could not be called plain `CheatsManager`, since that would clash with the class named in its
  // own return type. The same goes for GetParticleController() and GetCameraDrag().
  static engine::Ref<CheatsManager> GetCheatsManager() { return Get(&Glim::cheatsManager_); }
  static engine::Ref<ToolAudioManager> AudioManager() { return Get(&Glim::audioManager_); }
  static engine::Ref<ToolAdsManager> Ads() { return Get(&Glim::adsManager_); }
  static engine::Ref<FirebaseManager> Firebase() { return Get(&Glim::firebaseManager_); }
  static engine::Ref<TransitionController> Transitions() { return Get(&Glim::transitionManager_); }
  static engine::Ref<ParticleController> GetParticleController() { return Get(&Glim::particleController_); }
  static engine::Ref<ToolIAPManager> IAP() { return Get(&Glim::iapManager_); }
  static engine::Ref<NTimeManager> TimeManager() { return Get(&Glim::timeManager_); }

  /// Searches the loaded scenes when the locator has none.
  static engine::Ref<PopupNavigationController> PopUp();

  /// The drag camera sets itself when it is created.
  static engine::Ref<CameraDrag> GetCameraDrag() { return Get(&Glim::cameraDrag_); }
  static void SetCameraDrag(engine::Ref<CameraDrag> camera);

 protected:
  // Gives none while the loaded scenes hold no `Glim`, so each use has to test the result.
  static engine::Ref<Glim> Instance();

 private:
  // The pointer to member says which field to read, and `Manager` follows from its type. Ads(),
  // for one, passes `&Glim::adsManager_` and gets back a `Ref<ToolAdsManager>`.
  template <class Manager>
  static engine::Ref<Manager> Get(engine::Ref<Manager> Glim::*field) {
    const Glim* glim = Instance().Get();
    return glim ? glim->*field : engine::Ref<Manager>();
  }

  void OnCreate() override;
  void OnStart() override;
  // Starts the popup, audio, cheats, ads and IAP managers, in that order, and skips those not set.
  // The other managers are only handed out, not started here.
  void InitManagers();

  engine::Ref<NotificationManager> notificationManager_;
  engine::Ref<RateMeManager> rateMeManager_;
  engine::Ref<ShareManager> share_;
  engine::Ref<CheatsManager> cheatsManager_;
  engine::Ref<ToolAudioManager> audioManager_;
  engine::Ref<ToolAdsManager> adsManager_;
  // Also filled in by PopUp() when it was left unset and the search finds a controller.
  engine::Ref<PopupNavigationController> popUpManager_;
  engine::Ref<FirebaseManager> firebaseManager_;
  engine::Ref<TransitionController> transitionManager_;
  engine::Ref<ParticleController> particleController_;
  engine::Ref<ToolIAPManager> iapManager_;
  engine::Ref<NTimeManager> timeManager_;
  engine::Ref<CameraDrag> cameraDrag_;
};

/*
 * Connects the online code to the rest of the program and registers its types with the engine.
 * RegisterOnlineTypes first fills two hooks of the shell, then registers the types one by one. The
 * shell headers declare the hooks and this code supplies the functions, so the shell can call
 * online code through them.
 */
#include "online/online_types.h"

#include "online/analytics/gk_analytics_adapter.h"
#include "online/analytics/tool_analitycs_manager.h"
#include "online/attribution/attribution_keys.h"
#include "online/attribution/attribution_manager.h"
#include "online/attribution/facebook_tracking.h"
#include "online/cloud/cloud_avatar_data.h"
#include "online/cloud/cloud_data.h"
#include "online/cloud/cloud_manager.h"
#include "online/cloud/google/google_authentication_manager.h"
#include "online/cloud/google/play_games_manager.h"
#include "online/cloud/local_data.h"
#include "online/cloud/views/cloud_data_view.h"
#include "online/cloud/views/cloud_difference_manager.h"
#include "online/cloud/views/item_difference_view.h"
#include "online/firebase/firebase_manager.h"
#include "online/notifications/notification_manager.h"
#include "online/notifications/toggle_notifications.h"
#include "online/privacy/age_gate.h"
#include "online/privacy/age_gate_numpad.h"
#include "online/privacy/consent_settings.h"
#include "online/privacy/gdpr_pop_up.h"
#include "online/privacy/privacy_policy_link.h"
#include "online/privacy/privacy_prompt.h"
#include "online/privacy/set_privacy_preferences.h"
#include "online/privacy/show_ccpa_or_ump.h"
#include "online/quests/quest_manager.h"
#include "online/sign_in/auth_view_controller.h"
#include "online/sign_in/login_view.h"
#include "online/sign_in/register_view.h"
#include "online/users/graphql_services.h"
#include "shell/platform/links/contact_help.h"
#include "shell/popups/popup_navigation_controller.h"

void RegisterOnlineTypes() {
  // Stores the function, not its result, so the age is judged when the hook is called and not at
  // registration.
  ContactHelp::isMinor = &CCPA::isMinor;
  // The lambda fits SendEvent, which elsewhere also takes parameters, to a hook that passes just a
  // name.
  Glimmerbark::RivirevarerManager::PopupNavigationController::sendAnalyticsEvent =
      [](const std::string& name) { GkAnalyticsAdapter::SendEvent(name); };
  engine::Register<GkAnalyticsAdapter>();
  engine::Register<ToolAnalitycsManager>();
  engine::Register<MotorAnalyticsManager>();
  engine::Register<AttributionKeysData>();
  engine::Register<AttributionManager>();
  engine::Register<FacebookTracking>();
  // Only the concrete class is registered here, not its Singleton, EventFunnel and AccountEvents
  // bases.
  engine::Register<FirebaseManager>();
  engine::Register<NotificationManager>();
  engine::Register<ToggleNotifications>();
  // This gate and the number pad below both save the age under CCPA::kAgeKey, so whichever
  // confirms last decides it.
  engine::Register<AgeGate>();
  engine::Register<AgeGateNumpad>();
  engine::Register<ConsentSettings>();
  engine::Register<GDPRPopUp>();
  engine::Register<PrivacyPolicyLink>();
  engine::Register<PrivacyPrompt>();
  engine::Register<SetPrivacyPreferences>();
  engine::Register<ShowCCPAOrUMP>();
  engine::Register<CloudAvatarData>();
  engine::Register<CloudData>();
  engine::Register<CloudManager>();
  engine::Register<LocalData>();
  engine::Register<GlimAuthenticationManager>();
  engine::Register<PlayGamesSetup>();
  engine::Register<CloudDataView>();
  // Its fields refer to CloudData and ItemDifferenceView, which are registered here as well.
  engine::Register<CloudDifferenceManager>();
  engine::Register<ItemDifferenceView>();
  engine::Register<AuthViewController>();
  engine::Register<LoginView>();
  engine::Register<RegisterView>();
  engine::Register<GraphqlConfig>();
  engine::Register<GraphqlServices>();
  engine::Register<QuestData>();
  engine::Register<QuestManager>();
}

/*
 * Gives each outside service the game uses a back end that runs locally. Every line does two
 * things: the world makes and owns the system, and `Provide` then offers that same object under
 * the service's general type. Code that asks for the general type need not know which back end it
 * got, so another one can be put in here alone.
 */
#include "app/back_ends.h"

#include "engine/scene/world.h"
#include "services/ads/local/local_ad_mediation.h"
#include "services/analytics/local/local_analytics.h"
#include "services/analytics/local/local_engine_analytics.h"
#include "services/attribution/local/local_attribution.h"
#include "services/consent/local/local_consent.h"
#include "services/firebase/local/local_database.h"
#include "services/firebase/local/local_firebase_app.h"
#include "services/firebase/local/local_messaging.h"
#include "services/firebase/local/local_remote_config.h"
#include "services/notifications/local/local_notifications.h"
#include "services/offerwall/local/local_offerwall.h"
#include "services/share/local/local_share_sheet.h"
#include "services/store/local/local_store.h"
#include "shell/localization/localization.h"

namespace app {

void ProvideBackEnds(engine::World& world) {
  using namespace services;
  Provide<Analytics>(world.AddSystem<LocalAnalytics>());
  Provide<EngineAnalytics>(world.AddSystem<LocalEngineAnalytics>());
  Provide<Attribution>(world.AddSystem<LocalAttribution>());
  Provide<Consent>(world.AddSystem<LocalConsent>());
  Provide<FirebaseApp>(world.AddSystem<LocalFirebaseApp>());
  Provide<RemoteConfig>(world.AddSystem<LocalRemoteConfig>());
  Provide<Messaging>(world.AddSystem<LocalMessaging>());
  Provide<Database>(world.AddSystem<LocalDatabase>());
  Provide<Notifications>(world.AddSystem<LocalNotifications>());
  Provide<AdMediation>(world.AddSystem<LocalAdMediation>());
  Provide<Offerwall>(world.AddSystem<LocalOfferwall>());
  Provide<ShareSheet>(world.AddSystem<LocalShareSheet>());
  // The store is handed a lookup function, not finished text, so a key is turned into words when
  // the store asks and not while the back ends are being set up.
  Provide<Store>(
      world.AddSystem<LocalStore>([](std::string_view key) { return Lexiwell::Localization::Get(key); }));
}

}  // namespace app

/*
 * Registers the monetization types with the engine, and first ties the splash screen to the cross
 * promotion. The tie is made of static hooks: the splash receives a function that shows a
 * full-screen promotion under the transform it passes in, and the close of a promotion item raises
 * the splash's own start-loading event. After that, control runs from splash to promotion and back
 * without this code.
 */
#include "monetization/monetization_types.h"

#include "monetization/ads/tap_joy_offerwall.h"
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/catalogue/glim_cross_actions.h"
#include "monetization/catalogue/glim_cross_game_views.h"
#include "monetization/catalogue/glim_cross_interstatial.h"
#include "monetization/catalogue/glim_cross_promo.h"
#include "monetization/codes/glim_net_actions.h"
#include "monetization/codes/glim_net_input_field.h"
#include "monetization/codes/password_controller.h"
#include "monetization/crosspromo/cross_promo_example.h"
#include "monetization/crosspromo/cross_promo_item.h"
#include "monetization/mediation/ads_manager.h"
#include "monetization/mediation/level_play_ads.h"
#include "monetization/mediation/level_play_banner_manager.h"
#include "monetization/mediation/level_play_interstitial_manager.h"
#include "monetization/mediation/level_play_rewarded_video_manager.h"
#include "monetization/purchases/glim_store_manager.h"
#include "monetization/purchases/tool_iap_manager.h"
#include "monetization/rating/out_app_message.h"
#include "monetization/rating/rate_me_manager.h"
#include "monetization/rating/rate_me_ui.h"
#include "monetization/share/flash_effect.h"
#include "monetization/share/screen_taker.h"
#include "monetization/share/share_manager.h"
#include "monetization/share/social_share.h"
#include "monetization/share/tolv_take_screenshot_and_share.h"
#include "monetization/store_window/iap_editor_helper.h"
#include "monetization/store_window/store_ui.h"
#include "shell/boot/splash_screen_controller.h"

namespace {

void OfferPromotionToTheSplash() {
  using Splash = Glimmerbark::VeziRivezurev::SplashScreenController;
  // The manager is looked up at each call and not here, so nothing in the registration depends on
  // one existing yet.
  Splash::showFullscreenPromotion = [](engine::Ref<engine::Transform> parent) {
    return CrossPromoManager::Instance()->ShowFullscreen(parent);
  };
  // The event is static, so the close of whichever item raises it starts the loading. Each run
  // adds one more listener, whereas the hook above is merely replaced: after two runs, one close
  // would invoke OnStartLoading twice.
  CrossPromoItem::OnCloseCrossPromo.Add([] { Splash::OnStartLoading.Invoke(); });
}

}  // namespace

// Meant to run once, because of the listener added first. A type is named here as a template
// argument, so a new one needs both its header above and a line below.
void RegisterMonetizationTypes() {
  OfferPromotionToTheSplash();
  engine::Register<ToolAdsManager>();
  engine::Register<TapJoyOfferwall>();
  engine::Register<AdsManager>();
  engine::Register<LevelPlayAds>();
  engine::Register<LevelPlayBannerManager>();
  engine::Register<LevelPlayInterstitialManager>();
  engine::Register<LevelPlayRewardedVideoManager>();
  // These two work as a pair: ToolIAPManager finds its GlimStoreManager with GetComponent and buys
  // through it.
  engine::Register<GlimStoreManager>();
  engine::Register<ToolIAPManager>();
  engine::Register<OutAppMessage>();
  engine::Register<RateMeManager>();
  engine::Register<RateMeUI>();
  engine::Register<IAP_EditorHelper>();
  engine::Register<IAPCustomTag_EditorHelper>();
  engine::Register<StoreUI>();
  engine::Register<CrossPromoID>();
  engine::Register<CrossPromoManager>();
  engine::Register<CrossPromoItem>();
  engine::Register<CrossPromoScaler>();
  engine::Register<CrossPromoExample>();
  engine::Register<GlimCrossActions>();
  engine::Register<GlimCrossGameBanner>();
  engine::Register<GlimCrossGameIcon>();
  engine::Register<GlimCrossGameName>();
  engine::Register<GlimCrossGameTMName>();
  engine::Register<GlimCrossInstallButton>();
  engine::Register<GlimCrossGameEntry>();
  engine::Register<GlimCrossList>();
  engine::Register<GlimCrossPromo>();
  engine::Register<GlimCrossInterstatial>();
  engine::Register<HttpPasswordRequest>();
  engine::Register<PasswordController>();
  engine::Register<GlimNetActions>();
  engine::Register<GlimNetInputField>();
  engine::Register<ScreenTaker>();
  engine::Register<ScreenTakerExample>();
  engine::Register<FlashEffect>();
  engine::Register<TolvTakeScreenshotAndShare>();
  engine::Register<ShareManager>();
  engine::Register<SocialShareActions>();
}

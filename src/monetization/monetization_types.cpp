#include "monetization/monetization_types.h"

#include "monetization/ads/tap_joy_offerwall.h"
#include "monetization/ads/tool_ads_manager.h"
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
#include "monetization/store_window/iap_editor_helper.h"
#include "monetization/store_window/store_ui.h"

void RegisterMonetizationTypes() {
  engine::Register<ToolAdsManager>();
  engine::Register<TapJoyOfferwall>();
  engine::Register<AdsManager>();
  engine::Register<LevelPlayAds>();
  engine::Register<LevelPlayBannerManager>();
  engine::Register<LevelPlayInterstitialManager>();
  engine::Register<LevelPlayRewardedVideoManager>();
  engine::Register<GlimStoreManager>();
  engine::Register<ToolIAPManager>();
  engine::Register<OutAppMessage>();
  engine::Register<RateMeManager>();
  engine::Register<RateMeUI>();
  engine::Register<IAP_EditorHelper>();
  engine::Register<IAPCustomTag_EditorHelper>();
  engine::Register<StoreUI>();
}

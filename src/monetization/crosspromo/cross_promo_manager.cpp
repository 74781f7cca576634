/*
 * Keeps one ad prepared for each picture size and shows it on request. OnCreate starts the load,
 * Activate takes the configuration and starts a PrepareNextAd routine per size, and each routine
 * leaves its result in nextAds_. The public show methods go through Show, which makes the view on
 * first use and catches exceptions, to Present, which checks the spacing, uses up the prepared ad
 * and starts on the next. Until a configuration is active, a request to show logs an error and
 * answers false.
 */
#include "monetization/crosspromo/cross_promo_manager.h"

#include "engine/core/strings.h"
#include "engine/host/background_work.h"
#include "engine/host/file_system.h"
#include "engine/host/host.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "monetization/crosspromo/cross_promo_item.h"
#include "monetization/crosspromo/cross_promo_source.h"
#include "monetization/servers/remote_picture.h"

namespace {

using engine::EnumName;
using engine::Log;
using engine::Ref;
using engine::Screen;

// One stamp serves all sizes, so showing a banner also delays the next icon.
constexpr std::string_view kImpressionKey = "CrossPromoManager.lastImpressionTimeStamp";

engine::FileSystem& Files() { return engine::Host::Current().Files(); }

// A square screen counts as portrait.
bool IsLandscape() { return Screen::Width() > Screen::Height(); }

}  // namespace

void CrossPromoManager::Describe(engine::Type<CrossPromoManager>& type) {
  using Self = CrossPromoManager;
  type.Field("configCacheTime", &Self::configCacheTime)
      .Field("crossAppIds", &Self::crossAppIds)
      .Field("canvasScaler", &Self::canvasScaler_)
      .Field("bannerPositionTransform", &Self::bannerPositionTransform)
      .Field("iconPositionTransform", &Self::iconPositionTransform)
      .Field("largeBannerPrefab", &Self::largeBannerPrefab)
      .Field("popupPrefab", &Self::popupPrefab)
      .Field("rectanglePrefab", &Self::rectanglePrefab)
      .Field("fullscreenPrefabLandscape", &Self::fullscreenPrefabLandscape)
      .Field("fullscreenPrefabPortrait", &Self::fullscreenPrefabPortrait)
      .Field("iconPrefab", &Self::iconPrefab);
}

bool CrossPromoManager::CheckUrl(const std::string& url) {
  Log("[CrossPromo] can't check app url in editor, url: {}", url);
  return false;
}

void CrossPromoManager::OnValidate(const std::filesystem::path& project) const {
  const auto file = project / "Assets/CrossPromo/Resources/CrossPromoAppIds.csv";
  const std::string line = engine::Join(crossAppIds, ",");
  // A list that hasn't changed isn't written again, so the file stays untouched.
  if (const auto present = Files().Read(file); present && present.value == line) return;
  if (!Files().CreateFolder(file.parent_path()) || !Files().WriteAtomically(file, line)) {
    engine::LogWarning("[CrossPromo] can't write {}", file.string());
  }
}

void CrossPromoManager::OnCreate() {
  // A second manager removes itself here, before it can replace the first or start another load.
  if (instance_ && instance_ != this) return engine::Destroy(this);
  instance_ = this;
  engine::KeepAcrossScenes(GetObject());
  if (!canvasScaler_) canvasScaler_ = GetComponent<engine::CanvasScaler>();
  // A 1080x1920 screen gives 0; a 1920x1080 or a square one gives 1.
  canvasScaler_->matchWidthOrHeight = Screen::Width() < Screen::Height() ? 0 : 1;
  StartRoutine(CrossPromoSource::Load(configCacheTime, {this, &CrossPromoManager::Activate}));
}

void CrossPromoManager::Activate(const CrossPromoData& config) {
  if (!config.data || !config.data->application) return;
  application_ = config.data->application;
  // Must come before the routines below, for they build paths from ids and filenames. Prune gets
  // the filtered list too.
  application_->DropUnsafeNames();
  cdnUrl_ = config.data->cdnUrl;
  Log("[CrossPromo] Activating new config with {} cross apps", application_->crossSale.size());
  Prune(application_->crossSale);

  using enum CrossPromoMedia::ImageSize;
  for (const auto size :
       {InterstitialLandscape, InterstitialPortrait, Rectangle, LargeBanner, InlineRectangle, Banner, Icon}) {
    // Each size has its own routine, so a slow download for one doesn't hold up the others.
    StartRoutine(PrepareNextAd(size));
  }
}

engine::Routine CrossPromoManager::PrepareNextAd(ImageSize size) {
  // The routine holds its own copy of the app and media, which stays valid across the waits below.
  const auto ad = ChooseAd(application_, size);
  if (!ad) co_return;
  const auto missing = CheckIfMediaFileDownloaded(ad->app.id, ad->media.filename);
  Log("[CrossPromo] Next ad for placement: {} would be for app: {} and media: {}{}", EnumName(size),
      ad->app.name, ad->media.filename, missing ? " (requesting file)" : " (already downloaded)");
  if (missing) {
    auto download = Download(cdnUrl_, *missing);
    co_await download;
    // The file on disk decides, not the download's own result. If it isn't there, the size gets no
    // new ad until Present starts this routine again.
    if (!Files().Exists(MediaPath(ad->app, ad->media))) co_return;
  }
  // A large picture takes longer than a frame to decode, so the view that shows it gets it ready.
  auto file = Files().Read(MediaPath(ad->app, ad->media));
  // The bytes move into the task, so it shares nothing with this routine. Waiting frame by frame
  // means that get() is called only once the result is there, and doesn't hold up a frame.
  auto decoding =
      engine::InBackground([bytes = std::move(file.value)] { return RemotePicture::Decode(bytes); });
  while (engine::IsBusy(decoding)) co_await engine::NextFrame{};
  auto pixels = decoding.get();
  // A picture that can't be decoded is stored as null. IsDecoded then turns it down, and Present
  // has another ad drawn.
  nextAds_.SetAdInfoForPlacements(
      size, ad->app, ad->media,
      pixels ? std::make_shared<const engine::Bitmap>(std::move(*pixels)) : nullptr);
}

bool CrossPromoManager::ShowBanner(AdDirection direction) {
  // The banner takes its pictures from the LargeBanner size, not from Banner.
  return Show(largeBanner_, {largeBannerPrefab, ImageSize::LargeBanner, bannerPositionTransform}, direction);
}

bool CrossPromoManager::ShowIcon(AdDirection direction) {
  return Show(icon_, {iconPrefab, ImageSize::Icon, iconPositionTransform}, direction);
}

bool CrossPromoManager::ShowRectangle(AdDirection direction) {
  return Show(rectangle_, {rectanglePrefab, ImageSize::Rectangle}, direction);
}

bool CrossPromoManager::ShowPopup(AdDirection direction) {
  return Show(popup_, {popupPrefab, ImageSize::InlineRectangle}, direction);
}

bool CrossPromoManager::ShowFullscreen() {
  return Show(fullscreen_, {FullscreenPrefab(), ImageSize::InterstitialLandscape}, AdDirection::None);
}

bool CrossPromoManager::ShowFullscreen(Ref<engine::Transform> parent) {
  const ImageSize size = IsLandscape() ? ImageSize::InterstitialLandscape : ImageSize::InterstitialPortrait;
  // Both overloads share fullscreen_, so the prefab matters only to the call that makes the view.
  // The parent counts each time, as Present hands it on to ShowItem.
  return Show(fullscreen_, {.prefab = FullscreenPrefab(), .size = size, .parent = parent}, AdDirection::None);
}

Ref<CrossPromoItem> CrossPromoManager::FullscreenPrefab() const {
  return IsLandscape() ? fullscreenPrefabLandscape : fullscreenPrefabPortrait;
}

Ref<CrossPromoItem> CrossPromoManager::MakeView(const Placement& placement) const {
  const Ref<engine::Transform> parent = placement.parent ? placement.parent : Ref(GetTransform());
  if (!placement.anchor) return engine::Instantiate(placement.prefab, parent);
  return engine::Instantiate(placement.prefab, placement.anchor->Position(), engine::Quat(1, 0, 0, 0),
                             parent);
}

// The view is one of the manager's members, passed by reference, so one made here is kept for
// later calls. Exceptions, such as the one from IsTooEarly, end here as a log line, a hidden view
// and false.
bool CrossPromoManager::Show(Ref<CrossPromoItem>& view, const Placement& placement, AdDirection direction) {
  try {
    if (!view) view = MakeView(placement);
    return Present(*view, placement, direction);
  } catch (const std::exception& error) {
    engine::LogError("[CrossPromo] Exception: {}", error.what());
    // The view is still empty if MakeView threw.
    if (view) view->GetObject().SetActive(false);
    return false;
  }
}

bool CrossPromoManager::Present(CrossPromoItem& view, const Placement& placement, AdDirection direction) {
  const ImageSize size = placement.size;
  // The prepared ad stays in place for a later call, so no new one is prepared.
  if (IsTooEarly()) {
    view.HideItem();
    return false;
  }
  // The order matters: IsDecoded reads the entry through GetNextAdInfo, which throws when there is
  // none, and IsReady rules that out first.
  const bool ready = IsReady(size) && IsDecoded(size);
  if (ready) {
    // This is a copy, because the entry itself is erased below.
    const auto [app, media, picture] = nextAds_.GetNextAdInfo(size);
    CrossPromoSource::StampNow(kImpressionKey);
    Log("[CrossPromo] showing ad of size {} for {}", EnumName(size), app.id);
    view.SetData(app, media, picture.get());
    view.ShowItem(direction, placement.parent);
    // The ad is used up, so another call before the next one is ready hides the view instead of
    // repeating it.
    nextAds_.SetEmptyAdInfoForPlacements(size);
  } else {
    view.HideItem();
  }
  // Runs after a failure too, so a missing or undecodable picture gives way to a new draw.
  StartRoutine(PrepareNextAd(size));
  return ready;
}

bool CrossPromoManager::IsTooEarly() const {
  if (!application_) throw std::runtime_error("No configuration is active");
  const int spacing = application_->spacingLength;
  const auto elapsed = CrossPromoSource::SecondsSince(kImpressionKey);
  // With a spacing of 30, 12 seconds is too early and 30 is not. A spacing of 0 turns the limit
  // off, and without a usable stamp there is nothing to wait for.
  if (spacing == 0 || !elapsed || *elapsed >= spacing) return false;
  engine::LogWarning("[CrossPromo] too early to show new ad, seconds since last impression: {} (waiting: {})",
                     *elapsed, spacing);
  return true;
}

bool CrossPromoManager::IsReady(ImageSize size) const {
  if (!nextAds_.HasNextAdInfo(size)) {
    Log("[CrossPromo] not ready to show ad for placement: {}", EnumName(size));
    return false;
  }
  const auto& [app, media, picture] = nextAds_.GetNextAdInfo(size);
  // The file may have gone since the ad was prepared, and then the ad isn't shown even if its
  // picture is in memory.
  if (Files().Exists(MediaPath(app, media))) return true;
  Log("[CrossPromo] {}file isn't present on filesystem (removed manually?), can't show", media.filename);
  return false;
}

bool CrossPromoManager::IsDecoded(ImageSize size) const {
  const auto& [app, media, picture] = nextAds_.GetNextAdInfo(size);
  if (picture) return true;
  Log("[CrossPromo] failed to load texture from {}, can't show", MediaPath(app, media).string());
  return false;
}

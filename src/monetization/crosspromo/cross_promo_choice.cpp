/*
 * Picks what to advertise in two random steps: first an app from the configuration, by weight,
 * then one of its pictures of the wanted size. ChooseAd runs both and copies the result, so it
 * outlives the list it was drawn from. Nothing is kept between calls, and when either step finds
 * nothing the reason is logged and none is returned.
 */
#include "monetization/crosspromo/cross_promo_choice.h"

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/random_generator.h"
#include "shell/platform/native/installed_apps.h"

namespace {

using App = CrossPromoPromotedApplication;
using ImageSize = CrossPromoMedia::ImageSize;
using engine::Log;

std::set<std::string> InstalledAmong(const std::vector<App>& apps) {
  std::set<std::string> installed;
  for (const App& app : apps) {
    if (!CrossPromoChoice::CheckGooglePackageForInstall(app.googleId)) continue;
    Log("[CrossPromo] app {} won't be advertised as already installed", app.id);
    installed.insert(app.id);
  }
  return installed;
}

/// The tickets are counted, not listed, for a weight may be any number.
const App* DrawApp(const std::vector<App>& apps, ImageSize size) {
  // Ids are compared, so an installed app is left out under every entry that shares its id.
  const std::set<std::string> installed = InstalledAmong(apps);
  const auto fits = [size](const CrossPromoMedia& media) { return media.Fits(size); };
  std::map<std::uint64_t, const App*> byEndOfTickets;
  std::uint64_t tickets = 0;
  for (const App& app : apps) {
    if (app.weight <= 0 || installed.contains(app.id) || std::ranges::none_of(app.media, fits)) continue;
    // The keys are running totals. Weights 2 and 3 give keys 2 and 5, so draws 0 and 1 reach the
    // first app and draws 2 to 4 the second.
    byEndOfTickets[tickets += app.weight] = &app;
  }
  // Keeps the modulo below from dividing by zero and the map from being searched while empty.
  if (tickets == 0) return nullptr;
  engine::RandomGenerator generator(engine::DateTime::Now().Millisecond());
  // The draw is below the last key, so there is a key above it to find.
  const App* drawn = byEndOfTickets.upper_bound(generator.Bits() % tickets)->second;
  return &*std::ranges::find(apps, drawn->id, &App::id);
}

const App* ChooseApp(const std::optional<CrossPromoCurrentApplication>& application, ImageSize size) {
  if (application && !application->crossSale.empty()) return DrawApp(application->crossSale, size);
  Log("[CrossPromo] can't find any application to promote, {}",
      application ? "crossSale list is empty" : "app config isn't set");
  return nullptr;
}

// The result points into the app's own media list, so it holds only while that list stays
// unchanged.
const CrossPromoMedia* ChooseMedia(const App& app, ImageSize size) {
  std::vector<const CrossPromoMedia*> usable;
  for (const CrossPromoMedia& media : app.media) {
    if (media.enabled && media.Fits(size)) usable.push_back(&media);
  }
  return usable.empty() ? nullptr : usable[engine::Random::Range(0, int(usable.size()))];
}

}  // namespace

bool CrossPromoChoice::CheckGooglePackageForInstall(const std::string& packageName) {
  try {
    return IsAppInstalled(packageName);
  } catch (const std::exception& error) {
    // The app then stays in the draw.
    engine::LogWarning("[CrossPromo] can't test if {} app installed. Reason: {}", packageName, error.what());
    return false;
  }
}

std::optional<CrossPromoNextAdSetup::AdInfo> CrossPromoChoice::ChooseAd(
    const std::optional<CrossPromoCurrentApplication>& application, ImageSize size) {
  const App* app = ChooseApp(application, size);
  if (!app) {
    Log("[CrossPromo] Can't prepare next ad for placement: {}. There are no apps with media of such "
        "dimension",
        engine::EnumName(size));
    return std::nullopt;
  }
  if (const CrossPromoMedia* media = ChooseMedia(*app, size)) return {{*app, *media}};
  Log("[CrossPromo]  Can't prepare next ad for placement: {}. There are no media of such a size for app {}",
      engine::EnumName(size), app->name);
  return std::nullopt;
}

/*
 * Takes one owner's handlers off an ad's events. The banner version runs the base one first, so an
 * event added to either class needs a place in its list here.
 */
#include "services/ads/ad.h"

namespace services {

void Ad::RemoveListenersOf(engine::Ref<engine::Object> owner) {
  for (Report* report : {&loaded, &displayed, &paid, &clicked, &closed}) report->RemoveAllOf(owner);
  for (Failure* failure : {&loadFailed, &displayFailed}) failure->RemoveAllOf(owner);
  rewarded.RemoveAllOf(owner);
}

void BannerAd::RemoveListenersOf(engine::Ref<engine::Object> owner) {
  Ad::RemoveListenersOf(owner);
  for (Report* report : {&expanded, &collapsed, &leftApplication}) report->RemoveAllOf(owner);
}

}  // namespace services

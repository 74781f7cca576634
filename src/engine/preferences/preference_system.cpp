/*
 * Publishes the store for other threads and gathers changes into delayed writes, while a suspend
 * writes at once and waits.
 */
#include "engine/preferences/preference_system.h"

#include <atomic>
#include <stdexcept>

#include "engine/host/host.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Changes made within this many seconds share one write.
constexpr double kGatherSeconds = 0.5;

std::atomic<PreferenceStore*> openStore;

}  // namespace

PreferenceStore& PreferenceSystem::Store() {
  PreferenceStore* store = openStore;
  if (!store) throw std::logic_error("The preferences are used while there is no engine");
  return *store;
}

PreferenceSystem::PreferenceSystem() : store_({Host::Current().Files(), Host::Current().DataFolder()}) {
  openStore = &store_;
}

PreferenceSystem::~PreferenceSystem() { openStore = nullptr; }

void PreferenceSystem::Settle() {
  // The first change seen sets the time and later ones do not move it: seen at 10.0, it is written
  // from 10.5 on, even if more changes come at 10.4.
  if (!writeTime_ && store_.IsDirty()) writeTime_ = Time::UnscaledNow() + kGatherSeconds;
  if (!writeTime_ || !Time::Reached(Time::UnscaledNow(), *writeTime_)) return;
  writeTime_.reset();
  store_.StartWriting();
}

void PreferenceSystem::OnSuspend() {
  store_.StartWriting();
  store_.AwaitWrites();
}

}  // namespace engine

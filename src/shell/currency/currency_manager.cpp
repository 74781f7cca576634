/*
 * Credits wait in a queue with the time they were made and a delay, and go into the CurrencyData
 * asset when due, while spending changes the stored amount at once. Once initialized, each frame
 * applies the due credits and then moves the shown amounts. A pause, the quit or a direct call
 * applies the queue early.
 */
#include "shell/currency/currency_manager.h"

#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "engine/scene/world.h"
#include "foundation/save/save_manager.h"

namespace VantorFramework {
namespace {

constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

}  // namespace

void CurrencyManager::Describe(engine::Type<CurrencyManager>& type) {
  type.Field("_currencyData", &CurrencyManager::currencyData_);
}

engine::Ref<CurrencyData> CurrencyManager::GetCurrencyData() {
  // Loading on first use lets callers ask before initialization. Data already given through
  // SetCurrencyData is kept.
  if (!currencyData_) SetCurrencyData(engine::Assets::Load<CurrencyData>(CurrencyData::FILE_NAME));
  return currencyData_;
}

bool CurrencyManager::HasEnoughCurrency(int price, CurrencyType currencyType) {
  return GetCurrencyData()->HasEnoughCurrency(price, currencyType);
}

bool CurrencyManager::AddCurrency(int currencyToAdd, CurrencyType currencyType, float delay) {
  if (currencyToAdd < 0) {
    engine::LogError("Can't add negative currency. Currency: {}", currencyToAdd);
    return false;
  }
  // From another component's pause or quit step, there may never be a later frame.
  if (const engine::World& world = engine::World::Current(); world.IsPaused() || world.IsQuitting()) {
    AddInstantCurrencyUpdate(currencyToAdd, currencyType);
  } else {
    AddDelayedCurrencyUpdate(currencyToAdd, currencyType, delay);
  }
  return true;
}

bool CurrencyManager::SpendCurrency(int currencyToSpend, CurrencyType currencyType) {
  if (currencyToSpend < 0) {
    engine::LogError("Can't spend negative currency. Currency: {}", currencyToSpend);
    return false;
  }
  // This also turns away a currency that is not held, even for an amount of 0, since it reads as
  // -1.
  if (!HasEnoughCurrency(currencyToSpend, currencyType)) {
    engine::LogError("Not enough currency to spend. CurrencyType: {}", engine::EnumName(currencyType));
    return false;
  }
  AddInstantCurrencyUpdate(-currencyToSpend, currencyType);
  return true;
}

// Against an infinite time, a credit with any finite delay counts as due.
void CurrencyManager::ApplyDelayedUpdates() { CheckDelayedUpdates(kEndOfTime); }

void CurrencyManager::OnStart() {
  GameManagerBase::OnStart();
  StartInitialization();
}

void CurrencyManager::SetupManager() {
  GetCurrencyData()->LoadData();
  // A newly read save replaces the stored amounts, so the shown ones jump to them instead of
  // counting from the old save's values.
  SaveManager::OnDeserializeSave().Add(this, [this] { GetCurrencyData()->LoadData(); });
  // What is still on its way was earned in the save that has been replaced.
  SaveManager::OnSaveRestoreBackUp().Add(this, [this] { delayedUpdates_.clear(); });
}

void CurrencyManager::OnFrame() {
  if (!IsInitialized()) return;
  // Due credits go first, so that the shown amounts start towards them in the same frame.
  CheckDelayedUpdates(engine::Time::Now());
  GetCurrencyData()->UpdateVisualCurrencies();
}

void CurrencyManager::OnAppPause(bool paused) {
  if (paused) ApplyDelayedUpdates();
}

void CurrencyManager::OnAppQuit() {
  // Done before the base class's quit step, so that the credits are already in the save store when
  // that runs.
  ApplyDelayedUpdates();
  GameManagerBase::OnAppQuit();
}

void CurrencyManager::CheckDelayedUpdates(double now) {
  // By index and from the end, because a listener may queue another credit.
  for (auto index = std::ssize(delayedUpdates_) - 1; index >= 0; --index) {
    // Copied, because the erase below and any credit queued by a listener move the entries that a
    // reference would point to.
    const DelayedCurrencyUpdate update = delayedUpdates_[index];
    // A credit made at 10 seconds with the default delay of 0.7 is due at 10.7.
    if (!engine::Time::Reached(now, update.timestamp + update.delay)) continue;
    // Removed before it is applied, so that the listeners run with this credit already out of the
    // queue. One that they add goes to the end, behind the index, and waits for the next check.
    delayedUpdates_.erase(delayedUpdates_.begin() + index);
    AddInstantCurrencyUpdate(update.amount, update.currencyType);
  }
}

void CurrencyManager::AddDelayedCurrencyUpdate(int amount, CurrencyType type, float delay) {
  delayedUpdates_.push_back({amount, type, engine::Time::Now(), delay});
}

void CurrencyManager::AddInstantCurrencyUpdate(int amount, CurrencyType type) {
  // The sum is made in double, which holds every int exactly, so 2147483000 + 1000 does not
  // overflow before SaturatingCast turns it back into an int.
  const double current = GetCurrencyData()->GetCurrentCurrency(type);
  GetCurrencyData()->SetCurrentCurrency(engine::SaturatingCast(current + amount), type);
}

}  // namespace VantorFramework

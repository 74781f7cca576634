/*
 * Looks currencies up by type and sends each change of an amount down one path. `Init` maps types
 * to positions in the database; `Change` then stores the amount, marks the save and tells the
 * listeners.
 */
#include "pipkin/template/currencies/currency_controller.h"

#include "engine/core/log.h"
#include "pipkin/save/save_controller.h"

namespace Pipkin {

void CurrencyController::Init(engine::Ref<CurrencyDatabase> database) {
  if (world_->database) return;
  for (std::size_t index = 0; Currency & currency : database->currencies) {
    // A duplicate keeps the first entry in the map. `index` still advances, because the argument
    // is evaluated even when nothing is inserted, so later positions stay right.
    if (!world_->currenciesLink.try_emplace(currency.GetCurrencyType(), index++).second) {
      engine::LogError("[Currency Syste]: Currency with type {0} added to database twice!",
                       engine::EnumName(currency.GetCurrencyType()));
    }
    currency.Init();
  }
  world_->database = database;
}

void CurrencyController::UnloadStatic() {
  world_->database = nullptr;
  world_->currenciesLink.clear();
}

std::span<Currency> CurrencyController::Currencies() {
  return world_->database ? std::span(world_->database->currencies) : std::span<Currency>();
}

Currency& CurrencyController::GetCurrency(CurrencyType type) {
  return world_->database->currencies[world_->currenciesLink.at(type)];
}

void CurrencyController::Change(CurrencyType type, int amount, int difference) {
  Currency& currency = GetCurrency(type);
  // Stored before the event, so listeners that read the amount see the new one.
  currency.SetAmount(amount);
  SaveController::MarkAsSaveIsRequired();
  currency.InvokeChangeEvent(difference);
}

void CurrencyController::SubscribeGlobalCallback(const CurrencyCallback& callback) {
  // Reaches the currencies of the current database only; before `Init` there are none, and nothing
  // is subscribed.
  for (Currency& currency : Currencies()) currency.OnCurrencyChanged.Add(callback);
}

void CurrencyController::UnsubscribeGlobalCallback(const CurrencyCallback& callback) {
  for (Currency& currency : Currencies()) currency.OnCurrencyChanged.Remove(callback);
}

std::string CurrencyPrice::GetTextWithIcon() const {
  return fmt::format(TEXT_FORMAT, engine::EnumName(currencyType_), price_);
}

}  // namespace Pipkin

/*
 * Shows one shop slot and carries out its purchase. `Setup` has to come first, as it sets the
 * model and the store that the other methods use. A press of the button then compares prices, lets
 * the model buy, and has the store controller record the sale before the slot turns to sold.
 */
#include "economy/rotating_shop/n_item_store_controller.h"

#include "economy/rotating_shop/n_store_controller.h"
#include "economy/trading/n_store_object.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "foundation/clock/n_time_manager.h"
#include "shell/localization/labels/localized_text_component.h"
#include "shell/localization/localization.h"

using engine::Ref;

void NItemStoreControllerBase::Setup(std::shared_ptr<NStoreItemBase> data, Ref<NStoreControllerBase> store) {
  model = std::move(data);
  controller = store;
}

void NItemStoreController::Describe(engine::Type<NItemStoreController>& type) {
  type.Field("itemImage", &NItemStoreController::itemImage)
      .Field("price", &NItemStoreController::price)
      .Field("buyButton", &NItemStoreController::buyButton);
}

void NItemStoreController::Setup(std::shared_ptr<NStoreItemBase> data, Ref<NStoreControllerBase> store) {
  NItemStoreControllerBase::Setup(std::move(data), store);
  const bool onOffer = model->InventoryItem() && !model->IsBought();
  itemImage->GetObject().SetActive(onOffer);
  // Comes before the early return, so that a sold slot keeps no handler and a repeated `Setup`
  // doesn't make one press call `OnBuy` twice.
  buyButton->onClick.RemoveAllOf(this);
  if (!onOffer) return ShowSold();

  price->text = PriceText();
  itemImage->sprite = model->InventoryItem()->icon;
  buyButton->onClick.Add(this, &NItemStoreController::OnBuy);
}

void NItemStoreController::OnBuy() {
  if (!model->IsBought()) {
    // Puts the current price on the label and takes the old text. If 100 was shown and it is now
    // 120, the label changes and nothing is bought; another press accepts 120.
    const std::string shown = std::exchange(price->text, PriceText());
    if (shown != price->text || !model->OnBuy(*controller, 1)) return;
    model = controller->OnBuyItem(model);
  }
  ShowSold();
}

std::string NItemStoreController::PriceText() const {
  const auto now = Glimmerbark::TimeManager::NTimeManager::CurrentTime();
  // Takes the first currency's amount only.
  return engine::ToText(controller->store->GetPrice(*model->Item(), now).at(0));
}

void NItemStoreController::ShowSold() {
  Lexiwell::ApplyLanguageFont(*price, 0);
  price->text = Lexiwell::Localization::Get("Store_Sold");
}

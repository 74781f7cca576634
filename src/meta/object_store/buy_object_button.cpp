/*
 * Fills one store button from a goal and lets the player buy the goal's object with Stars. SetData
 * stores the goal first, because the cover, picture and texts are all read from it. While enabled,
 * the button listens for purchases and currency changes, and both lead to SetBlocked. Ownership is
 * asked of the inventory each time, not remembered, so the cover, PressState and BuyObject rest on
 * the same answer.
 */
#include "meta/object_store/buy_object_button.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "meta/furniture/chapter_object.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/missions/buy_furni_sub_mission.h"
#include "shell/currency/currency_manager.h"
#include "shell/localization/labels/localized_text.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/window_ids.h"

using namespace VantorFramework;
using Inventory = ChaptersObjectController;

void BuyObjectButton::Describe(engine::Type<BuyObjectButton>& type) {
  type.Field("BlockedImage", &BuyObjectButton::BlockedImage)
      .Field("PriceText", &BuyObjectButton::PriceText)
      .Field("SubMissionDescription", &BuyObjectButton::SubMissionDescription)
      .Field("ObjectImage", &BuyObjectButton::ObjectImage)
      .Field("ObjectName", &BuyObjectButton::ObjectName)
      .Operation("BuyObject", &BuyObjectButton::BuyObject);
}

void BuyObjectButton::OnEnable() {
  Inventory::OnObjectPurchased.Add(this, &BuyObjectButton::OnObjectPurchased);
  // Kept so that OnDisable unsubscribes from the same object that was subscribed to here.
  currencies_ = CurrencyManager::Instance()->GetCurrencyData();
  currencies_->OnCurrentCurrencyUpdated.Add(this, &BuyObjectButton::UpdateButton);
}

void BuyObjectButton::OnDisable() {
  Inventory::OnObjectPurchased.RemoveAllOf(this);
  if (currencies_) currencies_->OnCurrentCurrencyUpdated.RemoveAllOf(this);
  // SetBlocked never hides the cover, so without this a pooled button would bring it along to its
  // next offer.
  if (BlockedImage) BlockedImage->SetActive(false);
}

void BuyObjectButton::SetData(engine::Ref<BuyFurniSubMission> subMission) {
  if (!Inventory::Instance->IsDataLoaded()) return;
  currentSubMission_ = subMission;
  SetPrice(subMission->price);
  SetBlocked();
  SetObjectImage();
  SetDescription();
}

void BuyObjectButton::SetPrice(int price) { PriceText->text = std::to_string(price); }

// Without a goal the answer is no, so PressState gives Ready for an empty button; BuyObject then
// stops at its own test for a goal.
bool BuyObjectButton::IsOwned() const {
  return currentSubMission_ && Inventory::Instance &&
         Inventory::Instance->IsObjectPurchased(*currentSubMission_->neededObject);
}

void BuyObjectButton::SetBlocked() {
  // A purchase that ends a mission is still announced to the buttons that it has sent back to the pool.
  if (IsActiveAndEnabled() && IsOwned()) BlockedImage->SetActive(true);
}

void BuyObjectButton::SetObjectImage() {
  const auto object = currentSubMission_->neededObject;
  // The picture stays off until its own icon arrives, so the last offer's icon is not seen beside
  // the new texts. After a failed load it remains off.
  ObjectImage->SetEnabled(false);
  object->LoadAsset({this, [this, object](engine::Ref<engine::Sprite> icon) {
                       if (!icon)
                         return engine::LogError("Failed to load sprite for ChapterObject: {}",
                                                 object->ObjectID);
                       // The button may have been given another goal while the icon was loading. A
                       // late icon is then dropped, or it would replace the right one.
                       if (object != currentSubMission_->neededObject) return;
                       ObjectImage->sprite = icon;
                       ObjectImage->SetEnabled(true);
                     }});
}

void BuyObjectButton::SetDescription() {
  SubMissionDescription->text = currentSubMission_->description;
  if (ObjectName) ObjectName->SetKey("Object_" + currentSubMission_->neededObject->ObjectID);
}

void BuyObjectButton::OnObjectPurchased(const std::string& objectID) {
  // The event carries just an id and reaches the other listening buttons too, so each picks out
  // its own object.
  if (currentSubMission_ && objectID == currentSubMission_->neededObject->ObjectID) SetBlocked();
}

engine::Readiness::State BuyObjectButton::PressState() const {
  return IsOwned() ? engine::Readiness::State::Off : engine::Readiness::State::Ready;
}

void BuyObjectButton::BuyObject() {
  // PressState already turns an owned object off, but BuyObject can also be called without it.
  // Testing again keeps Stars from being spent twice on one object.
  if (!currentSubMission_ || IsOwned()) return;
  // The purchase may end the mission, and refill this very button with another offer.
  const int price = currentSubMission_->price;
  // A price equal to the balance is accepted: 3 Stars buy an object that costs 3, while 2 open the
  // window and change nothing.
  if (currencies_->CurrentStars() < price) {
    MenuController::Instance()->ShowWindow(WindowIDs::NOT_ENOUGH_GEMS_WINDOW_ID, false);
    return;
  }
  Inventory::Instance->PurchaseObject(*currentSubMission_->neededObject);
  CurrencyManager::Instance()->SpendCurrency(price, CurrencyType::Stars);
}

/*
 * Draws a shop's offers, stores them in the preferences and brings them back until the restock
 * date is reached. `SetUp` chooses between the two paths: a new draw is filtered, ordered, cut to
 * the number of slots and written as one record per slot, while a restore rebuilds the offers from
 * those records. A purchase rewrites its slot's record, so it outlasts the component.
 * `IsStoreSoldOut` reads the records too, not the offers in memory.
 */
#include "economy/rotating_shop/n_store_controller.h"

#include "economy/rotating_shop/n_item_store_controller.h"
#include "economy/trading/n_store_object.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/collections/list_shuffles.h"
#include "foundation/save/save_manager.h"
#include "online/analytics/event_funnel.h"

using engine::Preferences;
using engine::Ref;
using Glimmerbark::TimeManager::NTimeManager;
using Slots = NStoreControllerBase::Slots;

namespace {

/// Each of the first `keep` becomes one of about three times as many cheapest offers; the rest are shuffled.
void ShuffleCheapFirst(Slots& offers, int keep) {
  // Sorting brings the cheapest to the front, where the swaps below draw from.
  if (keep > 0) std::ranges::stable_sort(offers, {}, &NStoreItemBase::Cost);
  const int count = static_cast<int>(offers.size());
  // Swaps stay within the cheap front part, so the first `keep` places are filled from it. The
  // index is capped at the last offer: with `keep` 2 and 4 offers, a draw of 5 becomes 3. With no
  // offers the loop doesn't run.
  for (int i = 0; i < std::min(keep, count); ++i)
    ListExtensionMethods::Swap(offers, i, std::min(engine::Random::Range(0, 3 * keep), count - 1));
  // Starts behind the chosen ones: the list is later cut from the back, so they must stay in
  // front.
  ListExtensionMethods::Shuffle(offers, std::max(keep, 0));
}

}  // namespace

void NStoreControllerBase::Describe(engine::Type<NStoreControllerBase>& type) {
  using Self = NStoreControllerBase;
  type.Field("store", &Self::store)
      .Field("itemPrefab", &Self::itemPrefab)
      .Field("itemsHolder", &Self::itemsHolder)
      .Field("itemsWindow", &Self::itemsWindow)
      .Operation("OnTimeUp", &Self::OnTimeUp);
}

void NStoreController::Describe(engine::Type<NStoreController>& type) {
  type.Base<NStoreControllerBase>().Field("storeName", &NStoreController::storeName);
}

std::vector<Ref<ProductObject>> NStoreControllerBase::GetInventory() const { return store->GetAllProducts(); }

std::string NStoreControllerBase::StorePref() const { return NStoreObject::StorePrefFor(GetPrefsKey()); }

int NStoreControllerBase::GetPrefsKey() const { return store->GetPrefsKey(); }

void NStoreControllerBase::OnEnable() {
  // Without a holder nothing happens on enabling, but `SetUp` can still be called directly to draw
  // or restore offers without views.
  if (itemsHolder) SetUp();
}

void NStoreControllerBase::SetUp() {
  // Asked once and kept, because `SetUpNewItems` stores a new date that changes the answer.
  const bool reloads = CanReload();
  engine::Log(reloads ? "Reloading" : "Persistent");
  reloads ? SetUpNewItems() : SetUpItemsFromPersistentData();
  if (itemsHolder) ShowSlots();
}

void NStoreControllerBase::ShowSlots() {
  // The old views go first, so that a repeated `SetUp` doesn't show the offers twice.
  for (const auto child : itemsHolder->Children()) engine::DestroyImmediate(child->GetObject());
  for (const Slot& slot : itemsOnStore) {
    if (slot && itemPrefab) engine::Instantiate(itemPrefab, itemsHolder)->Setup(slot, this);
  }
}

bool NStoreControllerBase::CanReload() const {
  const auto restock = engine::DateTime::TryParse(Preferences::GetString(StorePref()));
  // A date that is missing or can't be read counts as due, which gives the first visit its draw.
  return !restock || *restock <= NTimeManager::CurrentTime();
}

void NStoreControllerBase::StartReloadTimer() {
  SaveManager::Initialize();  // The date is written in the save's form.
  // Counts from now and not from the previous date, so time spent away doesn't add up to several
  // restocks.
  SaveReloadTime(NTimeManager::CurrentTime().AddSeconds(store->RestockTimeInSeconds()).ToString());
}

void NStoreControllerBase::SaveReloadTime(const std::string& dateString) {
  Preferences::SetString(StorePref(), dateString);
}

void NStoreControllerBase::OnTimeUp() {
  // Without the stored date `CanReload` gives true, so the `SetUp` below draws anew.
  Preferences::DeleteKey(StorePref());
  SetUp();
}

void NStoreControllerBase::SetUpNewItems() {
  StartReloadTimer();
  std::optional<Slots> offers = GetNewItemsToShow();
  // Null can come from an override, as the base method gives a list, even if empty. The earlier
  // offers and records then stay, with the next restock date already set.
  if (!offers) {
    return engine::LogWarning(
        "Store items are null, probably the ammount is greater than the items configured or the collection "
        "not exists");
  }
  // Must precede the cut in `ConfigureEconomyModifiers`, or the cheap offers would be picked from
  // the wrong few.
  ShuffleCheapFirst(*offers, store->minNumberOfCheapItems);
  itemsOnStore = ConfigureEconomyModifiers(std::move(*offers), true);
}

std::optional<Slots> NStoreControllerBase::GetNewItemsToShow() {
  return GetRandomUniqueItems(store->GetAllInventoryItems());
}

Slots NStoreControllerBase::GetRandomUniqueItems(const std::vector<Ref<InventoryItemData>>& items) {
  Slots offers;
  for (const auto item : items) {
    const auto product = store->GetProductByInventoryItem(*item);
    if (!product || !store->IsAvailable(*product, NTimeManager::CurrentTime())) continue;
    // The player must have room for more, and an unlocked item also needs a renewable product:
    // with 1 of 5 and unlocked, it is offered only if renewable.
    if (item->GetAmount() < item->topAmount && (!item->IsUnlocked() || product->isRenewable))
      offers.push_back(std::make_shared<NStoreItemBase>(*product));
  }
  return offers;
}

Slots NStoreControllerBase::ConfigureEconomyModifiers(Slots storeItems, bool refreshSerializedData) {
  // Missing places become null slots. The lower bound matters because a negative number would turn
  // into a huge unsigned size.
  storeItems.resize(std::max(store->numberOfShowedItems, 0));
  // Empty slots lose their old record. With three slots and two offers, keys 0 and 1 are written
  // and key 2 is deleted, or the last draw's third offer would come back on restoring.
  for (int number = 0; refreshSerializedData && number < std::ssize(storeItems); ++number) {
    const Slot& slot = storeItems[number];
    slot ? SaveRecord(*slot, {.itemId = slot->Index(), .prefId = number})
         : Preferences::DeleteKey(SlotKey(number));
  }
  return storeItems;
}

void NStoreControllerBase::SetUpItemsFromPersistentData() { itemsOnStore = RestoreSlots(false); }

bool NStoreControllerBase::IsStoreSoldOut() const {
  return std::ranges::all_of(RestoreSlots(true), &NStoreItemBase::IsBought);
}

Slots NStoreControllerBase::RestoreSlots(bool listedOnly) const {
  Slots slots;
  // Tries as many slot numbers as there are products and skips the gaps. Records 0 and 2 land at
  // positions 0 and 1, so a slot's number must be taken from its `prefId`, not from its position.
  for (int number = 0, count = static_cast<int>(GetInventory().size()); number < count; ++number) {
    const auto record = ReadRecord(number);
    if (!record) continue;
    const auto product = store->GetProduct(record->itemId);
    if (!product || (listedOnly && std::ranges::count(store->itemIds, record->itemId) == 0)) {
      engine::LogError("The item {} doesn't exist int the store \"{}\"", record->itemId, store->storeName);
      continue;
    }
    // Chosen anew for the current game time, so a restored offer follows the modifiers in force
    // now and not those at the draw.
    const NEconomyModifier* modifier = store->GetModifier(*product, NTimeManager::CurrentTime());
    slots.push_back(
        std::make_shared<NStoreItemBase>(product->GetInventoryItem(), product, modifier, record->itemId));
    slots.back()->SetSerializableData(*record);
  }
  return slots;
}

NStoreControllerBase::Slot NStoreControllerBase::OnBuyItem(Slot slot) {
  EventFunnel::SendEvents("ItemPurchase", {{"Store", store->storeName},
                                           {"ItemID", slot->Index()},
                                           {"AmountOnInventory", slot->AmountBeforePurchase()},
                                           {"Cost", slot->Cost()},
                                           {"Currency", "No premium"},
                                           {"Status", "Purchased"}});
  // Starts from the stored record, or the slot's own if there is none, so that its other fields
  // survive when the sale is marked.
  auto record = ReadRecord(slot->SerializedData().prefId).value_or(slot->SerializedData());
  record.tierUnlocked = true;
  SaveRecord(*slot, record);
  return slot;
}

std::string NStoreControllerBase::SlotKey(int slot) const {
  // With key 7, slot 2 is kept under "7_Item_2". The key is virtual, so shops that share a store
  // but not a key have separate records.
  return fmt::format("{0}_Item_{1}", GetPrefsKey(), slot);
}

std::optional<NStoreItemSerializable> NStoreControllerBase::ReadRecord(int slot) const {
  std::optional<NStoreItemSerializable> record;
  const std::string json = Preferences::GetString(SlotKey(slot));
  // The record gets its value only once parsing has finished; until then it is empty, and
  // restoring passes over such a slot.
  if (!json.empty()) engine::Guarded(Id(), [&] { record = engine::FromJson<NStoreItemSerializable>(json); });
  return record;
}

void NStoreControllerBase::SaveRecord(NStoreItemBase& slot, const NStoreItemSerializable& record) const {
  // Preferences and slot are updated together, so the offer in memory agrees with what a later
  // restore reads.
  Preferences::SetString(SlotKey(record.prefId), engine::ToJson(record));
  slot.SetSerializableData(record);
}

/*
 * Turns three authored lists into options of a menu dialog, in the order products, services,
 * generic options. A product or service is first checked against the catalogue and the store's
 * availability at the current time, and then gets its text with name, description and price. All
 * three kinds meet in `Add`, which works out the target block, the visibility and the button
 * template. The command does not wait for a choice.
 */
#include "narrative/dialogue/menu/glim_store_menu.h"

#include "economy/trading/n_store_object.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "flowkit/text/string_table.h"
#include "foundation/clock/n_time_manager.h"
#include "narrative/dialogue/menu/menu_presenter.h"
#include "narrative/dialogue/text/substitute_text.h"

using Flowkit::StringTable;
using Glimmerbark::TimeManager::NTimeManager;

namespace {

// An option's own number wins if it is 1 or more, else the command's is used. Option 2 with
// command 3 gives 2, and option 0 with command 3 gives 3.
int TemplateNumber(const ListContainer& option, int ofTheCommand) {
  return option.dialogPrefab >= 1 ? option.dialogPrefab : ofTheCommand;
}

// An empty list leaves no trace in the summary, while three items give "(3 Items)".
std::string CountOf(const MasterList& list, std::string_view what) {
  return list.arrayOptions.empty() ? "" : fmt::format("({} {})", list.arrayOptions.size(), what);
}

}  // namespace

void GlimStoreMenu::Describe(engine::Type<GlimStoreMenu>& type) {
  using Self = GlimStoreMenu;
  type.Base<Command>()
      .Field("Store", &Self::Store)
      .Field("menuTitle", &Self::menuTitle)
      .Field("itemIds", &Self::itemIds)
      .Field("servicesIds", &Self::servicesIds)
      .Field("genericOptions", &Self::genericOptions)
      .Field("selectedDialog", &Self::selectedDialog)
      .Field("adBehave", &Self::adBehave)
      .Field("genericDialogPrefab", &Self::genericDialogPrefab)
      .Field("premiumDialogPrefab", &Self::premiumDialogPrefab)
      .Field("setMenuDialog", &Self::setMenuDialog);
}

std::string GlimStoreMenu::GetSummary() const {
  if (!Store) return "Error: No store selected";
  return fmt::format("Store: \"{}\" {}{}{}", Store->storeName, CountOf(itemIds, "Items"),
                     CountOf(servicesIds, "Services"), CountOf(genericOptions, "Generic options"));
}

std::string GlimStoreMenu::GetStringId() const {
  return fmt::format("MENU.{}.{}", GetFlowchart().Name(), ItemId());
}

void GlimStoreMenu::OnEnter() {
  // `AddProduct` and `AddService` dereference `Store` without a check of their own, so they rely
  // on this one.
  if (!Store) {
    engine::LogError("{}: {}", LogName(), GetSummary());
  } else if (const MenuPresenter menu(GetFlowchart(), setMenuDialog, selectedDialog, menuTitle); menu) {
    for (const ListContainer& option : itemIds.arrayOptions) AddProduct(menu, option);
    for (const ListContainer& option : servicesIds.arrayOptions) AddService(menu, option);
    for (const ListContainer& option : genericOptions.arrayOptions) AddGeneric(menu, option);
  }
  Continue();
}

void GlimStoreMenu::AddProduct(const MenuPresenter& menu, const ListContainer& option) const {
  // This also proves that the inventory item exists, so it must stay ahead of the dereference
  // below.
  if (!IsOnSale(option, true)) return;
  InventoryItemData& item = *Store->GetInventoryItem(option.itemIds);
  // With a top amount of 5, an amount of 4 still allows a purchase. At 5 the option is left out,
  // unless `showIfUnlocked` keeps it, and then its text has no price.
  const bool canBuyMore = item.GetAmount() < item.topAmount;
  if (!canBuyMore && !option.showIfUnlocked) return;
  // Without `adBehave`, `showIfUnlocked` alone is enough for the generic template; with it, the
  // item must be unlocked too. In that case the option's own `dialogPrefab` is passed over.
  const bool looksGeneric = option.showIfUnlocked && (!adBehave || item.IsUnlocked());
  Add(menu, option, TextFor(option, *Store->GetProduct(option.itemIds), canBuyMore),
      looksGeneric ? genericDialogPrefab : TemplateNumber(option, premiumDialogPrefab));
}

void GlimStoreMenu::AddService(const MenuPresenter& menu, const ListContainer& option) const {
  if (!IsOnSale(option, false)) return;
  Add(menu, option, TextFor(option, *Store->GetService(option.itemIds), true),
      TemplateNumber(option, premiumDialogPrefab));
}

// These options have no catalogue entry behind them, so there is no availability check and no
// price.
void GlimStoreMenu::AddGeneric(const MenuPresenter& menu, const ListContainer& option) const {
  const std::string text = SubstituteText::SubstituteVariables(option.text, GetFlowchart());
  Add(menu, option, engine::Replace(text, "<Name>", StringTable::GetLocalizedString(option.text)),
      TemplateNumber(option, genericDialogPrefab));
  onEnableMultiMenu.Invoke();
}

void GlimStoreMenu::Add(const MenuPresenter& menu, const ListContainer& option, const std::string& text,
                        int number) const {
  Flowkit::Flowchart& flowchart = GetFlowchart();
  const auto target = flowchart.FindBlock(option.block);
  // An option whose block name matches nothing, or whose block has not run yet, is not hidden by
  // `hideIfVisited`. `hideThisOption` hides it whatever has run.
  const bool hidden = (option.hideIfVisited && target && target->ExecutionCount() > 0) ||
                      option.hideThisOption.Get(flowchart);
  // Template numbers count from 1 up to here and from 0 in `AddOption`: 3 becomes 2, while 0 and 1
  // both become 0, the first template.
  menu.Prepare().AddOption(text, option.interactable.Get(flowchart), hidden, target, std::max(number, 1) - 1);
}

bool GlimStoreMenu::IsOnSale(const ListContainer& option, bool isItem) const {
  const int index = option.itemIds;
  const char* kind = isItem ? "product" : "service";
  // An index that the catalogue lacks is logged as an error, whereas an entry that is merely
  // unavailable now is left out without one.
  if (isItem ? !Store->GetInventoryItem(index) : !Store->GetService(index)) {
    engine::LogError("{}: the catalogue has no {} {}", LogName(), kind, index);
    return false;
  }
  const bool available = Store->IsAvailable(index, NTimeManager::CurrentTime(), isItem);
  if (available) engine::Log("The {} {} is available", kind, index);
  return available;
}

std::string GlimStoreMenu::TextFor(const ListContainer& option, const GenericObject& entry,
                                   bool withPrice) const {
  std::string text = SubstituteText::SubstituteVariables(option.text, GetFlowchart());
  // The names go in after the flowchart's variables, so placeholders inside a localized name or
  // description are not substituted as variables. `<Name>` comes before `<Description>`, so a name
  // that held the second tag would have it filled in.
  text = engine::Replace(text, "<Name>", StringTable::GetLocalizedString(entry.nameKey));
  text = engine::Replace(text, "<Description>", StringTable::GetLocalizedString(entry.descriptionKey));
  if (!withPrice) return text;
  const double price = Store->GetPrice(entry, NTimeManager::CurrentTime()).at(0);
  return fmt::format("{}<price>{}</price>", text, engine::ToText(price));
}

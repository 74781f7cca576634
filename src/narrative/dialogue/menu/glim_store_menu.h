#pragma once

#include "narrative/dialogue/menu/master_list.h"

class GenericObject;
class MenuPresenter;
class NStoreObject;

/// Adds a whole menu and goes on at once: a store's products and services with their prices, then other
/// options. Picking one only runs its block, where a `TryBuy` does the buying.
class GlimStoreMenu final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<GlimStoreMenu>& type);

  /// Raised after each generic option is added. Its listeners go with their owners.
  static inline engine::Event<> onEnableMultiMenu;

  engine::Ref<NStoreObject> Store;
  std::string menuTitle;
  MasterList itemIds;
  MasterList servicesIds;
  MasterList genericOptions;
  /// A key of `NarrativeAssets`, for when `setMenuDialog` is not set.
  std::string selectedDialog;
  engine::Ref<Flowkit::MenuDialog> setMenuDialog;
  /// Whether a product with `showIfUnlocked` looks generic only once it is owned, instead of always.
  bool adBehave = false;
  // Which of the dialog's option templates, from 1. With 0 it is the first.
  int genericDialogPrefab = 0;
  int premiumDialogPrefab = 0;

  std::string GetSummary() const override;

  // For the authors' translation tools.
  const std::string& GetStandardText() const { return menuTitle; }
  const std::string& GetDescription() const { return menuTitle; }
  std::string GetStringId() const;

 private:
  void OnEnter() override;

  void AddProduct(const MenuPresenter& menu, const ListContainer& option) const;
  void AddService(const MenuPresenter& menu, const ListContainer& option) const;
  void AddGeneric(const MenuPresenter& menu, const ListContainer& option) const;
  void Add(const MenuPresenter& menu, const ListContainer& option, const std::string& text, int number) const;

  /// False, with an error if the catalogue lacks the entry.
  bool IsOnSale(const ListContainer& option, bool isItem) const;
  std::string TextFor(const ListContainer& option, const GenericObject& entry, bool withPrice) const;
};

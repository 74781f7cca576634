#pragma once

#include "engine/scene/component.h"

// An item log is a grid of slots with many pages, shown on two page objects that leapfrog as the player
// drags. A game derives a slot from `ItemLogCore`, a page from `ItemLogPageCore` and a window from
// `ItemLogGridWindow`.
namespace Glimmerbark::Inventory::UI {

/// One slot.
class ItemLogCore : public engine::Component {
 public:
  /// Shows the window's item number `startIndex + i`, where this is slot `i` of its page.
  virtual void Configure(int i, int startIndex) = 0;
  virtual void DisableSlot() = 0;
};

class ItemLogPageBase : public engine::Component {
 public:
  /// Raised with its page number when it comes to the middle.
  engine::Event<int> OnPageChanged;

  int CurrentPage() const { return currentPage_; }
  /// Past the last page comes the first, and before the first the last.
  void SetCurrentPage(int page) { currentPage_ = page > PageLimit() ? 0 : page < 0 ? PageLimit() : page; }

  /// The last page's number.
  virtual int PageLimit() = 0;
  virtual int TotalSlots() = 0;
  virtual int TotalItems() = 0;

 private:
  int currentPage_ = 0;
};

class ItemLogWindowCore : public engine::Component {
 public:
  static void Describe(engine::Type<ItemLogWindowCore>& type) {
    type.Field("mainPage", &ItemLogWindowCore::mainPage)
        .Field("currentPage", &ItemLogWindowCore::currentPage);
  }

  /// The number of the page in the middle.
  int mainPage = -1;
  /// For derived windows.
  engine::Ref<ItemLogPageBase> currentPage;

  virtual int TotalOrderedItems() = 0;
};

}  // namespace Glimmerbark::Inventory::UI

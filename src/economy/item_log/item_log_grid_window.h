/*
 * Ties a log window's pages to its arrows and its page marker. On creation each page receives the
 * window and is subscribed to; when a page comes to the middle, its event moves the marker. An
 * arrow click shifts the number of every page by one and redraws the slots, without moving the
 * page objects.
 */
#pragma once

#include <vector>

#include "economy/item_log/item_log_page_core.h"
#include "engine/ui/controls/button.h"

class UIDragger;

namespace Glimmerbark::Inventory::UI {

/// The window `W` with pages `P` of slots `I`: its arrows, and a marker on one of a row of circles.
template <class P, class I, class W>
class ItemLogGridWindow : public ItemLogWindowCore {
 public:
  static void Describe(engine::Type<ItemLogGridWindow>& type) {
    using Self = ItemLogGridWindow;
    type.template Base<ItemLogWindowCore>()
        .Field("pages", &Self::pages)
        .Field("PageCircles", &Self::PageCircles)
        .Field("PageIndexToken", &Self::PageIndexToken)
        .Field("dragger", &Self::dragger)
        .Field("leftArrow", &Self::leftArrow)
        .Field("rightArrow", &Self::rightArrow);
  }

  std::vector<engine::Ref<P>> pages;
  std::vector<engine::Ref<engine::Transform>> PageCircles;
  engine::Ref<engine::Transform> PageIndexToken;
  /// For derived windows.
  engine::Ref<UIDragger> dragger;
  engine::Ref<engine::Button> leftArrow;
  engine::Ref<engine::Button> rightArrow;
  bool isInitialized = false;

  virtual void Configure() {
    // Checked in a method body because a page type that names its window may still be incomplete
    // where the window class is instantiated.
    static_assert(std::derived_from<P, ItemLogPageCore<W, I>>);
    for (const auto page : pages) {
      page->OnPageChanged.Add(this, &ItemLogGridWindow::UpdatePageCounter);
      // Without its window a page disables all its slots when it draws and does not raise
      // `OnPageChanged`.
      page->SetParentWindow(engine::Ref(this).template As<W>());
    }
    isInitialized = true;
  }

  /// The marker is hidden on a page that has no circle.
  virtual void UpdatePageCounter(int page) {
    if (PageCircles.empty()) return;
    // With 5 circles, pages 0 to 4 have one and page 5 hides the marker.
    const bool hasCircle = page >= 0 && page < std::ssize(PageCircles);
    if (hasCircle) {
      PageIndexToken->SetParent(PageCircles[page], engine::Keep::LocalPose);
      PageIndexToken->SetLocalPosition(engine::Vec3(0));
    }
    PageIndexToken->GetObject().SetActive(hasCircle);
  }

  void OnLeftArrow() { TurnPages(-1); }
  void OnRightArrow() { TurnPages(1); }

 protected:
  void OnCreate() override { Configure(); }

  void OnStart() override {
    if (leftArrow) leftArrow->onClick.Add(this, &ItemLogGridWindow::OnLeftArrow);
    if (rightArrow) rightArrow->onClick.Add(this, &ItemLogGridWindow::OnRightArrow);
  }

 private:
  void TurnPages(int direction) {
    // All pages shift together, so neighbours stay neighbours, and numbers wrap: with a last page
    // of 4, one step right of 4 is 0. The marker follows when the page in the middle next sees
    // that its number differs from `mainPage`.
    for (const auto page : pages) {
      page->ForceToPage(direction);
      page->DrawItems();
    }
  }
};

}  // namespace Glimmerbark::Inventory::UI

#pragma once

#include <optional>
#include <vector>

#include "economy/item_log/item_log_bases.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"

namespace Glimmerbark::Inventory::UI {

/// One of the two page objects, for a window `W` and slots `I`. Its parent is what is dragged, and that one's
/// parent is the frame, which stays.
template <class W, class I>
class ItemLogPageCore : public ItemLogPageBase {
 public:
  static void Describe(engine::Type<ItemLogPageCore>& type) {
    using Self = ItemLogPageCore;
    type.Field("LinkedPage", &Self::LinkedPage)
        .Field("looped", &Self::looped)
        .Field("SlotsParent", &Self::SlotsParent)
        .Field("horizontalOffset", &Self::horizontalOffset)
        .Field("positionXOffset", &Self::positionXOffset);
  }

  engine::Ref<ItemLogPageBase> LinkedPage;
  /// For derived pages.
  bool looped = true;
  engine::Ref<engine::SceneObject> SlotsParent;
  /// How far from the frame, in world units, it jumps to the other side.
  float horizontalOffset = 3;
  /// How far from the linked page it lands, in local units.
  float positionXOffset = 1000;

  engine::Ref<W> ParentWindow() const { return parentWindow_; }
  void SetParentWindow(engine::Ref<W> window) { parentWindow_ = window; }

  const std::vector<engine::Ref<I>>& Slots() {
    if (!slots_) slots_ = SlotsParent->template GetComponentsInChildren<I>(engine::Inactive::Include);
    return *slots_;
  }

  void ForceToPage(int direction) {
    SetCurrentPage(CurrentPage() + direction);
    if (parentWindow_) OnPageHasChenged(parentWindow_->mainPage);
  }

  /// Becomes the linked page's neighbour on that side.
  virtual void MoveToPage(int direction) {
    if (LinkedPage) SetCurrentPage(LinkedPage->CurrentPage() + direction);
    DrawItems();
  }

  virtual void OnPageHasChenged(int /*page*/) {}

  virtual void DrawItems() {
    const int count = static_cast<int>(Slots().size());
    const int first = CurrentPage() * count;
    for (int i = 0; i < count; ++i) {
      const bool hasItem = parentWindow_ && first + i < parentWindow_->TotalOrderedItems();
      hasItem ? Slots()[i]->Configure(i, first) : Slots()[i]->DisableSlot();
    }
  }

 protected:
  void OnFixedStep() override {
    const float dx = OffsetFromFrame().x;
    if (LinkedPage && std::abs(dx) > horizontalOffset) JumpOver(dx > 0 ? -1 : 1);
    if (!parentWindow_ || parentWindow_->mainPage == CurrentPage() || glm::length(OffsetFromFrame()) >= 1)
      return;
    parentWindow_->mainPage = CurrentPage();
    OnPageChanged.Invoke(CurrentPage());
    OnPageHasChenged(parentWindow_->mainPage);
  }

  /// The items' pictures need not stay while the log is closed.
  void OnDisable() override { engine::UnloadUnusedAssets(); }

 private:
  engine::Vec2 OffsetFromFrame() const {
    return GetTransform().Position() - GetTransform().Parent()->Parent()->Position();
  }

  void JumpOver(int direction) {
    engine::Vec3 position = GetTransform().LocalPosition();
    position.x =
        LinkedPage->GetTransform().LocalPosition().x + static_cast<float>(direction) * positionXOffset;
    GetTransform().SetLocalPosition(position);
    MoveToPage(direction);
  }

  engine::Ref<W> parentWindow_;
  std::optional<std::vector<engine::Ref<I>>> slots_;
};

}  // namespace Glimmerbark::Inventory::UI

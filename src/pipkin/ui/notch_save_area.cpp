/*
 * Works out the usable part of the screen and anchors the registered rectangles to it, as
 * fractions of the screen. Init and RegisterRectTransform force a pass, while a plain Refresh
 * first compares the safe area and the size with the stored ones. Nothing is anchored until Init
 * has set the instance.
 */
#include "pipkin/ui/notch_save_area.h"

#include "engine/render/screen.h"
#include "pipkin/template/ads/ads_manager.h"

namespace Pipkin {
namespace {

using engine::Screen;
using engine::Vec2;

constexpr float kBannerPixels = 90;

}  // namespace

void NotchSaveArea::Describe(engine::Type<NotchSaveArea>& type) {
  type.Field("safePanels", &NotchSaveArea::safePanels)
      .Field("conformX", &NotchSaveArea::conformX)
      .Field("conformY", &NotchSaveArea::conformY);
}

void NotchSaveArea::Init() {
  notchSaveArea_ = this;
  for (const auto panel : safePanels) Add(panel);
  Refresh(true);
}

void NotchSaveArea::RegisterRectTransform(engine::Ref<engine::RectTransform> rect) {
  Add(rect);
  Refresh(true);
}

void NotchSaveArea::Add(engine::Ref<engine::RectTransform> rect) {
  if (std::ranges::count(world_->registeredTransforms, rect) == 0)
    world_->registeredTransforms.push_back(rect);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
  const bool hasChanged =
      Screen::SafeArea() != world_->lastSafeArea || Screen::Size() != world_->lastScreenSize;
  if (!notchSaveArea_ || !(forceRefresh || hasChanged)) return;
  world_->lastSafeArea = Screen::SafeArea();
  world_->lastScreenSize = Screen::Size();
  // A screen without area would mean a division by zero below. Its size is already stored, so the
  // return to a real size counts as a change.
  if (Screen::Width() < 1 || Screen::Height() < 1) return;
  const engine::Rect area = notchSaveArea_->UsableArea();
  const Vec2 screen = Screen::Size();
  std::erase(world_->registeredTransforms, nullptr);
  for (const auto rect : world_->registeredTransforms)
    rect->SetAnchors(area.Min() / screen, area.Max() / screen);
}

engine::Rect NotchSaveArea::UsableArea() const {
  const glm::bvec2 conforms(conformX, conformY);
  // Each axis takes the safe area if its flag is set, else the full screen. On 1080x2400 with a
  // safe area from y 0 to 2300 and a bottom banner, y runs from 90 to 2300, which gives anchors of
  // 0.0375 and about 0.958.
  Vec2 min = glm::mix(Vec2(0), Screen::SafeArea().Min(), conforms);
  Vec2 max = glm::mix(Vec2(Screen::Size()), Screen::SafeArea().Max(), conforms);
  if (AdsManager::NeedsRoomForBanner()) {
    // Room at the banner's own edge: a top banner would otherwise cover the buttons of the top row.
    if (AdsManager::Settings()->BannerEdge() == BannerPosition::Top) {
      max.y -= kBannerPixels;
    } else {
      min.y += kBannerPixels;
    }
  }
  return engine::Rect::FromCorners(min, max);
}

}  // namespace Pipkin

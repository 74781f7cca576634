#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

namespace engine {
class CanvasGroup;
class Texture;
}  // namespace engine
namespace services {
enum class ShareResult;
}

// Both pass over what is missing.
void SetAllActive(std::span<const engine::Ref<engine::SceneObject>> objects, bool active);
/// Opaque and interactive, or neither.
void SetGroupShown(engine::Ref<engine::CanvasGroup> group, bool shown);

/// Hands a picture and a message to the platform's share sheet.
class SocialShareState {
 public:
  // It reads as none once its world has gone.
  static inline engine::Ref<engine::CanvasGroup> canvasToDisable;

  /// A preference, read once.
  static bool socialShareEnabled();
  static void SetSocialShareEnabled(bool enabled);

  /// The pixels are copied. When the sheet returns, `toDisable` is hidden.
  static void ShareMedia(const std::string& message, engine::Ref<engine::Texture> texture,
                         engine::Ref<engine::CanvasGroup> toDisable = {},
                         engine::Callback<services::ShareResult> resultCallback = {});

 private:
  static inline engine::PerWorld<std::optional<bool>> socialShareEnabled_;
};

/// Keeps what was last shared, so that a button can share it again.
class SocialShareActions : public engine::Component {
 public:
  static void Describe(engine::Type<SocialShareActions>& type);

  // It reads as none once its world has gone.
  static inline engine::Ref<SocialShareActions> instance;

  engine::Ref<engine::RectTransform> tolvShareArea;
  std::vector<engine::Ref<engine::SceneObject>> ShareObjects;
  std::vector<engine::Ref<engine::SceneObject>> DisableShareObjects;
  std::string captionHolder;
  std::string messageHolder;
  engine::Ref<engine::Texture> textureHolder;

  void TryShareMedia(std::string caption, std::string message, engine::Ref<engine::Texture> texture);
  void ShareMedia() { SocialShareState::ShareMedia(messageHolder, textureHolder); }
  /// Puts the objects back as they are outside a picture.
  void TolvScreenCallBack(engine::Ref<engine::Texture> texture);

 private:
  void OnCreate() override;
};

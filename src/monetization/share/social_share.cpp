/*
 * Passes a message and a picture to the platform's share sheet, and keeps a stored on/off setting
 * for sharing. SocialShareActions remembers the last message and texture and shares them through
 * the static ShareMedia, which holds the canvas group to hide until the sheet reports back.
 */
#include "monetization/share/social_share.h"

#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/render/images/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "services/share/share_sheet.h"

namespace {

using engine::Preferences;
using engine::Ref;
using services::ShareResult;
using services::ShareSheet;

constexpr std::string_view kEnabledKey = "SOCIAL_SHARE_ENABLED";

}  // namespace

void SetAllActive(std::span<const Ref<engine::SceneObject>> objects, bool active) {
  for (const auto object : objects) {
    if (object) object->SetActive(active);
  }
}

void SetGroupShown(Ref<engine::CanvasGroup> group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1 : 0;
  group->interactable = shown;
}

bool SocialShareState::socialShareEnabled() {
  // A missing key is stored as 0 and so reads as off; just the value 1 reads as on. The answer is
  // then kept until SetSocialShareEnabled replaces it.
  if (!*socialShareEnabled_) {
    if (!Preferences::HasKey(kEnabledKey)) Preferences::SetInt(kEnabledKey, 0);
    *socialShareEnabled_ = Preferences::GetInt(kEnabledKey) == 1;
  }
  return **socialShareEnabled_;
}

void SocialShareState::SetSocialShareEnabled(bool enabled) {
  *socialShareEnabled_ = enabled;
  Preferences::SetInt(kEnabledKey, enabled);
}

void SocialShareState::ShareMedia(const std::string& message, Ref<engine::Texture> texture,
                                  Ref<engine::CanvasGroup> toDisable,
                                  engine::Callback<ShareResult> resultCallback) {
  engine::Log("ShareMedia");
  // The callback reads this static when the sheet returns, so each share replaces it, even with
  // none, which SetGroupShown passes over.
  canvasToDisable = toDisable;
  const auto done = ShareSheet::Done::Unowned(
      [resultCallback = std::move(resultCallback)](ShareResult result, const std::string&) {
        SetGroupShown(canvasToDisable, false);
        resultCallback(result);
      });
  // Pixels are read during this call, so the caller may destroy the texture right afterwards, as
  // ShareOnce does. Without a texture, an empty bitmap goes with the message.
  services::Get<ShareSheet>().Share({.text = message,
                                     .picture = texture ? texture->Pixels() : engine::Bitmap(),
                                     .pictureName = "Image.png"},
                                    done);
}

void SocialShareActions::Describe(engine::Type<SocialShareActions>& type) {
  using Self = SocialShareActions;
  type.Field("tolvShareArea", &Self::tolvShareArea)
      .Field("ShareObjects", &Self::ShareObjects)
      .Field("DisableShareObjects", &Self::DisableShareObjects)
      .Field("captionHolder", &Self::captionHolder)
      .Field("messageHolder", &Self::messageHolder)
      .Field("textureHolder", &Self::textureHolder)
      .Operation("ShareMedia", &Self::ShareMedia);
}

void SocialShareActions::OnCreate() {
  // The first one created keeps the place; later ones leave it alone.
  if (!instance) instance = this;
}

void SocialShareActions::TryShareMedia(std::string caption, std::string message,
                                       Ref<engine::Texture> texture) {
  engine::Log("TryShareMedia");
  captionHolder = std::move(caption);
  messageHolder = std::move(message);
  textureHolder = texture;
  // Reads the holders, so they must be filled first. The caption is stored but not sent.
  ShareMedia();
}

void SocialShareActions::TolvScreenCallBack(Ref<engine::Texture>) {
  SetAllActive(DisableShareObjects, true);
  SetAllActive(ShareObjects, false);
}

/*
 * Swaps the image's sprite between the closed and open mouth drawings late in the frame, whenever
 * it disagrees with the animated flag.
 */
#include "meta/dialogue/talking_portrait.h"

#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"

namespace {

constexpr char kTalkSuffix[] = "_talk";

}  // namespace

void TalkingPortrait::Describe(engine::Type<TalkingPortrait>& type) {
  type.Field("mouthOpen", &TalkingPortrait::mouthOpen);
}

void TalkingPortrait::OnLateFrame() {
  auto& shown = GetComponent<engine::Image>()->sprite;
  if (!shown || shown->Path().ends_with(kTalkSuffix) == mouthOpen) return;
  const std::string& path = shown->Path();
  // Opening turns "cat" into "cat_talk", and closing cuts the suffix off again. Without such a
  // drawing the sprite stays.
  const std::string twin = mouthOpen ? path + kTalkSuffix : path.substr(0, path.rfind(kTalkSuffix));
  if (const auto found = engine::Assets::Load<engine::Sprite>(twin)) shown = found;
}

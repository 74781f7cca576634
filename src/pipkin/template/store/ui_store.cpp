/*
 * Shows the store page: the active offers pop up in turn, the content is sized to fit them, and
 * the page is reported open when the last one finishes. OnCreate gathers the offers once, so
 * children added later are not animated. PopUp collects its tweens in appearTweenCases_, which
 * lets a new show or Hide kill them.
 */
#include "pipkin/template/store/ui_store.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "pipkin/template/haptics/haptic.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

namespace Pipkin {

namespace {

constexpr float kPopSeconds = 0.3F;
constexpr float kSecondsBetweenOffers = 0.05F;
constexpr float kCloseButtonDelay = 0.2F;

}  // namespace

void UIStore::Describe(engine::Type<UIStore>& type) {
  type.Field("safeAreaTransform", &UIStore::safeAreaTransform)
      .Field("coinsUI", &UIStore::coinsUI)
      .Field("layout", &UIStore::layout)
      .Field("content", &UIStore::content)
      .Field("closeButton", &UIStore::closeButton);
}

void UIStore::OnCreate() {
  offersTransforms_ = content->Children();
  closeButton->onClick.Add(this, &UIStore::OnCloseButtonClicked);
}

void UIStore::Init() {
  NotchSaveArea::RegisterRectTransform(safeAreaTransform);
  coinsUI->Init();
}

void UIStore::PlayShowAnimation() {
  // The list must also be emptied, since its size sets the delays below.
  KillActive(std::exchange(appearTweenCases_, {}));
  float height = layout->padding.top + layout->padding.bottom + DEFAULT_STORE_HEIGHT_OFFSET;
  TweenCasePtr lastOffer;
  for (const auto offer : offersTransforms_) {
    // An inactive offer takes up neither a delay nor any height.
    if (!offer->GetObject().ActiveSelf()) continue;
    // Each PopUp adds a case, so the delays run 0, 0.05, 0.1 seconds and so on.
    lastOffer = PopUp(*offer, float(appearTweenCases_.size()) * kSecondsBetweenOffers, Ease::Type::CircOut);
    // With padding of 20 above and below, two offers of 200 and a spacing of 10, the height ends
    // at 340 + 420 = 760.
    height += offer->GetRectTransform()->Size().y + layout->spacing;
  }
  // Added after the offers, so that with no active offer this case is the last in the list and
  // reports the page opened.
  PopUp(*closeButton, kCloseButtonDelay, Ease::Type::BackOut);
  content->SetSizeDelta({content->SizeDelta().x, height});
  content->SetAnchoredPosition({0, 0});
  (lastOffer ? lastOffer : appearTweenCases_.back())->OnComplete({this, [this] {
                                                                    UIController::OnPageOpened(*this);
                                                                  }});
}

TweenCasePtr UIStore::PopUp(engine::Component& element, float delay, Ease::Type easing) {
  // Shrunk at once, so the element stays out of sight during its delay.
  element.GetTransform().SetLocalScale(engine::Vec3(0));
  return appearTweenCases_.emplace_back(DOScale(element, 1, {kPopSeconds, delay})->SetEasing(easing));
}

void UIStore::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void UIStore::Hide() {
  // The killed cases stay in the list until the next PlayShowAnimation empties it.
  KillActive(appearTweenCases_);
  UIController::HidePage<UIStore>();
}

void UIStore::OnCloseButtonClicked() {
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  if (const auto audio = PuddlewhiskAudioController::Instance) audio->PlaySFX(SFXKeys::UIButton);
  Hide();
}

void UIStore::SpawnCurrencyCloud(engine::Ref<engine::RectTransform> spawnRectTransform,
                                 CurrencyType currencyType, int amount, SimpleCallback completeCallback) {
  FloatingCloud::SpawnCurrency(engine::EnumName(currencyType), spawnRectTransform,
                               coinsUI->GetRectTransform(), amount, "", std::move(completeCallback));
}

}  // namespace Pipkin

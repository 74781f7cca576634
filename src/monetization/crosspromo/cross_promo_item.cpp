/*
 * Shows one promoted picture, reports the impression and opens the app's link. SetData must come
 * before ShowItem, which refuses to show without a picture. Hiding a view that is showing is
 * immediate or goes through the PlayExit routine, and both ways end in FinishedHidingAnimation.
 * CrossPromoScaler stands apart and fits its object to the screen.
 */
#include "monetization/crosspromo/cross_promo_item.h"

#include "engine/animation/machines/animator.h"
#include "engine/net/web_request.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/image.h"
#include "monetization/servers/remote_picture.h"
#include "monetization/servers/server_reply.h"

namespace {

constexpr int Exit = engine::Animator::StringToHash("Exit");

}  // namespace

void CrossPromoItem::Describe(engine::Type<CrossPromoItem>& type) {
  // HideItem is overloaded, so a lambda picks the one without arguments.
  type.Field("promoImage", &CrossPromoItem::promoImage)
      .Field("animatorController", &CrossPromoItem::animatorController)
      .Operation(
          "HideItem", +[](CrossPromoItem& self) { self.HideItem(); })
      .Operation("GoToGame", &CrossPromoItem::GoToGame)
      .Operation("FinishedHidingAnimation", &CrossPromoItem::FinishedHidingAnimation);
}

void CrossPromoItem::SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media,
                             const engine::Bitmap* picture) {
  adApp_ = app;
  adMedia_ = media;
  isLoaded_ = picture != nullptr;
  if (!isLoaded_)
    return engine::Log("[CrossPromo] failed to load texture from {}",
                       CrossPromoStorage::MediaPath(app, media).string());
  RemotePicture::Show(*promoImage, *picture);
}

void CrossPromoItem::ShowItem(AdDirection direction, engine::Ref<engine::Transform> newParent) {
  if (!isLoaded_) return;
  // A running exit is finished by hand first, so the new show starts from a hidden view.
  if (exit_.IsRunning()) FinishedHidingAnimation();
  GetObject().SetActive(true);
  newParent ? GetTransform().SetParent(newParent) : GetTransform().SetAsLastSibling();
  isShowing_ = true;
  ReportImpression();

  // Stays None until an animator is found, so that a later HideItem() without one closes at once
  // and waits for no exit.
  showDirection_ = AdDirection::None;
  if (direction == AdDirection::None) return;
  if (!animatorController) animatorController = GetComponentInChildren<engine::Animator>();
  if (!animatorController) return;
  showDirection_ = direction;
  // The trigger is the enumerator's name, so renaming Top or Pop would break the animation.
  animatorController->SetTrigger(engine::EnumName(direction));
}

void CrossPromoItem::HideItem(AdDirection direction) {
  if (!isShowing_) return GetObject().SetActive(false);
  if (direction == AdDirection::None) {
    // Listeners run while the view is still active and counts as showing.
    OnCloseCrossPromo.Invoke();
    FinishedHidingAnimation();
  } else if (!exit_.IsRunning()) {
    // A second call during the exit does nothing, so the trigger is set once.
    exit_ = StartRoutine(PlayExit());
  }
}

engine::Routine CrossPromoItem::PlayExit() {
  if (animatorController) animatorController->SetTrigger(Exit);
  // Gives the animator time to act on the trigger before its state is read.
  co_await engine::Seconds{0.1};
  while (AnimatorIsPlaying()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  FinishedHidingAnimation();
}

bool CrossPromoItem::AnimatorIsPlaying() const {
  // A normalizedTime of 1 is the end of one play: 0.4 is still playing, 1.2 is over. Without an
  // animator nothing plays, and PlayExit goes on.
  return animatorController && animatorController->CurrentState().normalizedTime <= 1;
}

void CrossPromoItem::FinishedHidingAnimation() {
  GetObject().SetActive(false);
  isShowing_ = false;
}

void CrossPromoItem::GoToGame() {
  const std::string url = adApp_ ? adApp_->GetStoreURL() : "";
  engine::Log("[CrossPromo] open url: {}", url);
  ServerReply::OpenLink(url);
}

void CrossPromoItem::ReportImpression() {
  if (adApp_ && !adApp_->impressionUrl.empty())
    StartRoutine(TrackImpression(adApp_->name, adApp_->impressionUrl));
}

// Takes its own strings, since SetData may replace adApp_ while the request is under way.
engine::Routine CrossPromoItem::TrackImpression(std::string appName, std::string uri) {
  const auto request = engine::WebRequest::Send(ServerReply::Limited({.url = std::move(uri)}));
  co_await request;
  if (request->Succeeded()) {
    engine::Log("[CrossPromo] Impression tracking Received: {} for app: {}", engine::Excerpt(request->Text()),
                appName);
  } else if (request->Result() == engine::HttpResult::ProtocolError) {
    engine::LogError("[CrossPromo] Impression tracking HTTP Error: {} for app: {}", request->Error(),
                     appName);
  } else {
    engine::LogError("[CrossPromo] Impression tracking Error: {} for app: {}", request->Error(), appName);
  }
}

void CrossPromoScaler::Describe(engine::Type<CrossPromoScaler>& type) {
  type.Field("originalSize", &CrossPromoScaler::originalSize);
}

void CrossPromoScaler::OnStart() {
  // On a 2048x1536 screen with an originalSize.x of 1024 the scale is 2, and a position of (100,
  // 50) becomes (200, 100). The position is multiplied in place, so a second run would scale it
  // again.
  const float scale = float(std::max(engine::Screen::Width(), engine::Screen::Height())) / originalSize.x;
  GetTransform().SetLocalScale(engine::Vec3(scale));
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() * scale);
}

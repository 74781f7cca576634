/*
 * Shows a screen, keeps it across scene loads and passes on its answer. The tap guard is told of
 * each stage: opening when shown, opened once the animation has played, closed when an answer is
 * chosen. The back key, where enabled, takes the same way out as any other answer of no.
 */
#include "services/local/service_screen.h"

#include "engine/animation/machines/animator.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/events/tap_guard.h"

namespace services {

void ServiceScreen::Describe(engine::Type<ServiceScreen>& type) {
  type.Field("backKeyDeclines", &ServiceScreen::backKeyDeclines).Operation("Choose", &ServiceScreen::Choose);
}

namespace {

engine::Ref<ServiceScreen> Load(std::string_view name) {
  return engine::Assets::Load<ServiceScreen>(fmt::format("services/{}", name));
}

}  // namespace

engine::Ref<ServiceScreen> ServiceScreen::Show(std::string_view name, engine::Callback<bool> answered,
                                               bool asked) {
  const auto screen = engine::Instantiate(Load(name));
  engine::KeepAcrossScenes(screen->GetObject());
  screen->answered_ = std::move(answered);
  engine::TapGuard::Opening(screen->GetObject(), asked);
  return screen;
}

void ServiceScreen::Prepare(std::string_view name) { Load(name); }

void ServiceScreen::SetText(std::string_view labelName, std::string text) const {
  // The screen must have a label on an object of this name.
  Find<engine::Label>(labelName)->text = std::move(text);
}

void ServiceScreen::Choose(bool yes) {
  engine::TapGuard::Closed(GetObject());
  GetObject().SetActive(false);
  engine::Destroy(GetObject());
  // The callback is taken out before it is called, so a second choice cannot repeat the answer.
  std::exchange(answered_, {})(yes);
}

void ServiceScreen::OnStart() { StartRoutine(Open()); }

// It is whole once the first state of its animator has played through.
engine::Routine ServiceScreen::Open() {
  // A screen without an animator counts as opened straight away.
  const auto animator = GetComponent<engine::Animator>();
  while (animator && !animator->HasPlayedThrough()) co_await engine::NextFrame{};
  engine::TapGuard::Opened(GetObject());
}

// The back key is the player's, as a tap on the screen's close would be.
void ServiceScreen::OnLateFrame() {
  if (!backKeyDeclines || !engine::Input::KeyPressed(engine::Key::Escape)) return;
  // Lives until the function returns, so the answer's callback runs within the player's action,
  // and a screen it shows can take its default for `asked` from that.
  const engine::PlayerAction asked;
  Choose(false);
}

}  // namespace services

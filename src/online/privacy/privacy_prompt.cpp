#include "online/privacy/privacy_prompt.h"

#include "engine/animation/machines/animator.h"
#include "engine/ui/events/tap_guard.h"

// Never asked for: the launch puts it up, and the age keypad follows the notice a second after its Accept.
void PrivacyPrompt::OnEnable() {
  engine::TapGuard::Opening(GetObject(), false);
  StartRoutine(Open());
}

// It is whole once the first state of its animator has played through.
engine::Routine PrivacyPrompt::Open() {
  const auto animator = GetComponent<engine::Animator>();
  while (animator && !animator->HasPlayedThrough()) co_await engine::NextFrame{};
  engine::TapGuard::Opened(GetObject());
}

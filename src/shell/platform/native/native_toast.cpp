#include "shell/platform/native/native_toast.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"

namespace {

constexpr float kShortSeconds = 2;
constexpr float kLongSeconds = 3.5F;
constexpr float kFadeSeconds = 0.15F;

}  // namespace

void NativeToast::Show(const std::string& text, Length length) {
  if (shown_) engine::DestroyImmediate(shown_);
  const auto toast = engine::Instantiate(engine::Assets::Load<NativeToast>("native/toast"));
  shown_ = toast->GetObject();
  engine::KeepAcrossScenes(shown_);
  toast->GetComponentInChildren<engine::Label>()->text = text;
  toast->StartRoutine(toast->Linger(length == Length::Long ? kLongSeconds : kShortSeconds));
}

engine::Routine NativeToast::Linger(float seconds) {
  const auto group = GetComponent<engine::CanvasGroup>();
  for (float time = 0; time < seconds; time += engine::Time::UnscaledDeltaTime()) {
    group->alpha = engine::Clamp01(std::min(time, seconds - time) / kFadeSeconds);
    co_await engine::NextFrame{};
  }
  engine::Destroy(GetObject());
}

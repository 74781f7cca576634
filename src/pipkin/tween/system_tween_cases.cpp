/*
 * Lets a tween case wait for an engine operation by polling its progress in each pass, and calls
 * back once that reaches 1.
 */
#include "pipkin/tween/system_tween_cases.h"

#include "engine/scene/scenes.h"

namespace Pipkin::SystemTweenCases {

// An unfinished operation that is no scene load reads as 0.
float AsyncOperationTweenCase::Progress() const {
  if (IsOperationDone()) return 1;
  const auto* load = dynamic_cast<const engine::SceneLoad*>(asyncOperation_.get());
  return load ? load->Progress() : 0;
}

TweenCasePtr OnCompleted(std::shared_ptr<const engine::AsyncOperation> operation, SimpleCallback callback) {
  const auto tween = std::make_shared<AsyncOperationTweenCase>(std::move(operation));
  return tween->SetTiming({Timing::kEndless, 0, true})->OnComplete(std::move(callback))->StartTween();
}

}  // namespace Pipkin::SystemTweenCases

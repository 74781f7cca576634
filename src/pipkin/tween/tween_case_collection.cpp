/*
 * Follows a group of cases through weak pointers: AddTween hooks into the completion event of each
 * case, and the group's own event is raised when a report finds all members complete.
 */
#include "pipkin/tween/tween_case_collection.h"

#include <algorithm>

namespace Pipkin {

void TweenCaseCollection::AddTween(const TweenCasePtr& tween) {
  if (!tween) return;
  // The index is taken before the push_back below, so it names the new member. A case killed early
  // does not report.
  tween->OnComplete(SimpleCallback::Unowned([shared = shared_, index = shared_->tweenCases.size()] {
    shared->tweenCases[index].reported = true;
    if (shared->IsComplete()) shared->tweensCompleted.Invoke();
  }));
  shared_->tweenCases.push_back({tween, tween->IsCompleted()});
}

void TweenCaseCollection::Complete() const {
  for (const auto& member : shared_->tweenCases) {
    if (const auto tween = member.tween.lock()) tween->Complete();
  }
}

void TweenCaseCollection::Kill() const {
  for (const auto& member : shared_->tweenCases) {
    if (const auto tween = member.tween.lock()) tween->Kill();
  }
}

bool TweenCaseCollection::Shared::IsComplete() const {
  return std::ranges::all_of(tweenCases, [](const Member& member) {
    const auto tween = member.tween.lock();
    return tween ? tween->IsCompleted() : member.reported;
  });
}

}  // namespace Pipkin

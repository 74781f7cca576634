#pragma once

#include <memory>
#include <vector>

#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// Cases that are watched, completed or killed together. Copies share their cases, and `OnComplete` is heard
/// even when no copy is kept.
class TweenCaseCollection {
 public:
  /// Null, as a `DelayedCall` without delay gives, is skipped.
  void AddTween(const TweenCasePtr& tween);
  TweenCaseCollection& operator+=(const TweenCasePtr& tween) {
    AddTween(tween);
    return *this;
  }
  friend TweenCaseCollection operator+(TweenCaseCollection collection, const TweenCasePtr& tween) {
    return collection += tween;
  }

  /// Also true when it is empty; never once a case has been killed early.
  bool IsComplete() const { return shared_->IsComplete(); }
  void Complete() const;
  void Kill() const;
  /// Called with each completion that finds all cases complete.
  void OnComplete(SimpleCallback callback) const { shared_->tweensCompleted.Add(std::move(callback)); }

 private:
  /// The cases keep this alive, so it must not keep them: it notes the fate of those that go.
  struct Shared {
    struct Member {
      std::weak_ptr<TweenCase> tween;
      bool reported = false;
    };

    std::vector<Member> tweenCases;
    engine::Event<> tweensCompleted;

    bool IsComplete() const;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Pipkin

#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The base of the account screens. What one listens to through `WhileEnabled` ends with its disable step.
class AccountView : public engine::Component {
 protected:
  /// For an event that is a member of `holder`, which may be destroyed first.
  template <class... Args>
  void WhileEnabled(engine::Ref<engine::Object> holder, engine::Event<Args...>& event,
                    std::type_identity_t<engine::Callback<Args...>> listener) {
    event.Add(listener);
    removals_.push_back({holder, [&event, view = engine::Ref<Object>(this)] { event.RemoveAllOf(view); }});
  }

  /// For a static event.
  template <class... Args>
  void WhileEnabled(engine::Event<Args...>& event, std::type_identity_t<engine::Callback<Args...>> listener) {
    WhileEnabled(this, event, listener);
  }

  void OnDisable() override {
    for (const auto& remove : std::exchange(removals_, {})) remove();
  }

 private:
  std::vector<engine::Callback<>> removals_;
};

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events/player_action.h"

namespace services {

/// What a local back end shows the player: one of "templates/services/". It outlasts scene loads, and goes
/// with its one answer, yes or no.
class ServiceScreen : public engine::Component {
 public:
  static void Describe(engine::Type<ServiceScreen>& type);

  /// Unless the player `asked` for it, it takes no tap until it can have been seen.
  static engine::Ref<ServiceScreen> Show(std::string_view name, engine::Callback<bool> answered = {},
                                         bool asked = engine::PlayerAction::IsAsking());
  /// Loads a screen ahead of its showing, as its art is then made off the frame.
  static void Prepare(std::string_view name);

  /// Whether the back key answers no.
  bool backKeyDeclines = true;

  /// The component on the first object of that name; none when there is no such object.
  template <class T>
  engine::Ref<T> Find(std::string_view name) const {
    for (const auto part : GetComponentsInChildren<T>(engine::Inactive::Include)) {
      if (part->Name() == name) return part;
    }
    return nullptr;
  }
  void SetText(std::string_view labelName, std::string text) const;

  void Choose(bool yes);

 private:
  void OnStart() override;
  engine::Routine Open();
  /// Late, so that the screen still blocks the key when the game's own readers look at it.
  void OnLateFrame() override;

  engine::Callback<bool> answered_;
};

}  // namespace services

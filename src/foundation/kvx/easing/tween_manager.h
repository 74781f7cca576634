#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/kvx/easing/easings.h"
#include "foundation/kvx/easing/tween.h"

namespace engine {
class Curve;
}

namespace KVX_Framework {

/// Steps the running float tweens once a frame. The first tween makes the object that carries it.
class TweenManager : public engine::Component {
 public:
  using Owner = engine::Ref<engine::Object>;

  /// A tween that has the same unique id is stopped, without its callbacks.
  static std::shared_ptr<Tween> Create(Tween::Config config, Tween::Ease easeFunction,
                                       Tween::Listener update = {}, Tween::Listener finish = {});
  static std::shared_ptr<Tween> Create(Tween::Config config, const engine::Curve& curve,
                                       Tween::Listener update = {}, Tween::Listener finish = {});
  static std::shared_ptr<Tween> Create(Tween::Config config, Easings::All ease, Tween::Listener update = {},
                                       Tween::Listener finish = {});
  static std::shared_ptr<Tween> Delay(Owner owner, const std::string& id, float time, bool useUnscaledTime,
                                      Tween::Listener finish);

  // Each acts on all the tweens with that id, whoever owns them, or on all those of that owner.
  static void StopTween(const std::string& id, Tween::StopAction stopAction);
  static void StopTween(Owner owner, Tween::StopAction stopAction);
  static void PauseTween(const std::string& id);
  static void PauseTween(Owner owner);
  static void ResumeTween(const std::string& id);
  static void ResumeTween(Owner owner);

 private:
  void OnFrame() override;
};

}  // namespace KVX_Framework

#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace services {

/// The working parts of an ad's screen: a countdown in real time, and the tap on the ad itself.
class AdPlayer : public engine::Component {
 public:
  static void Describe(engine::Type<AdPlayer>& type);

  /// 0 for an ad that has no countdown.
  float seconds = 0;
  engine::Ref<engine::Label> countdown;
  engine::Ref<engine::Image> progress;
  engine::CallList<> finished;
  engine::Event<> clicked;

  void Click() { clicked.Invoke(); }

 private:
  void OnCreate() override;
  engine::Routine Play();
};

}  // namespace services

#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Lexiwell {
class LocalizedText;
}

/// The face of the main menu's button to the object store: the current mission, and how far it has come.
class MissionCard : public engine::Component {
 public:
  static void Describe(engine::Type<MissionCard>& type);

  engine::Ref<Lexiwell::LocalizedText> title;
  /// The title once the last mission is finished.
  std::string finishedKey;
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Image> fill;
  /// Shows while the player can afford something.
  engine::Ref<engine::SceneObject> badge;

 private:
  void OnStart() override;
  void Refresh();
};

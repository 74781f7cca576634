#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}
namespace Flowkit {
class Flowchart;
}
namespace VantorFramework {
class MenuWindow;
}

/// Runs its flowchart's block "Init" when it starts.
class FlowcharTest : public engine::Component {
 public:
  static void Describe(engine::Type<FlowcharTest>& type);

  engine::Ref<Flowkit::Flowchart> Flowchar;

 private:
  void OnStart() override;
};

/// Gives the player a piece of furniture.
class ObjectsTestStore : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectsTestStore>& type);

  std::string objectId;

  void PurchaseObject();
};

/// Makes the cook smile on a click of its button.
class TestAnimationButton : public engine::Component {
 public:
  static void Describe(engine::Type<TestAnimationButton>& type);

  engine::Ref<engine::Button> uiButton;

 private:
  void OnStart() override;
};

/// Makes a button for each window.
class WindowTest : public engine::Component {
 public:
  static constexpr std::string_view INGAME_UI_BUTTON = "MenuButtonExample";

  void Initialize(const std::vector<engine::Ref<VantorFramework::MenuWindow>>& windows);
};

#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_space.h"
#include "support/sandbox.h"

namespace test {

/// A sandbox whose objects are reached by name.
struct UiSandbox : Sandbox {
  using Sandbox::Sandbox;

  /// An event system and a canvas of 1080x1920 units, two to a pixel, with these children.
  void Show(std::string_view children) {
    Spawn(R"({"template": "parts/event_system"})");
    Spawn(fmt::format(R"({{"name": "Canvas", "template": "parts/canvas", "children": [{}]}})", children));
    RunFrames();
  }

  template <class T = engine::RectTransform>
  static T& Get(std::string_view name) {
    for (const auto component : engine::FindComponents<T>(engine::Inactive::Include)) {
      if (component->Name() == name) return *component;
    }
    throw std::out_of_range(std::string(name));
  }

  /// The display's pixel at the object's middle.
  static engine::Vec2 PixelOf(std::string_view name) {
    return engine::Screen::ToDisplay(engine::ScreenCenterOf(Get(name)));
  }

  void TapOn(std::string_view name) { Tap(PixelOf(name)); }

  /// One step of a gesture, and its frame.
  void Finger(engine::FingerAction action, engine::Vec2 pixel, int fingerId = 0) {
    engine::Input::Post(engine::FingerEvent{action, engine::Screen::FromDisplay(pixel), fingerId});
    RunFrames();
  }
};

/// Appends each value that the event gives to `values`, which must outlive the sandbox's frames.
template <class T>
void Record(engine::Event<T>& event, std::vector<T>& values) {
  event.Add(engine::Callback<T>::Unowned([&values](T value) { values.push_back(value); }));
}

}  // namespace test

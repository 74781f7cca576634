#pragma once

#include <string>
#include <vector>

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Button;
class Label;

/// Shows the chosen one of several texts, and a list of them all when it is tapped.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Type<Dropdown>& type);

  Dropdown() { ShowNoPress(); }

  std::vector<std::string> options;
  Ref<Label> captionText;
  /// Active while the list is open.
  Ref<SceneObject> list;
  /// An inactive row of the list, copied for each option. Its child "Check" marks the chosen one.
  Ref<Button> item;
  /// The list's frame, which is given the height of the rows, opening upwards when there is no room below.
  Ref<RectTransform> frame;
  float maxListHeight = 640;
  CallList<int> onValueChanged;

  /// The index of the chosen option.
  int Value() const { return value_; }
  /// Clamps, and raises `onValueChanged` when that is a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);

  bool IsExpanded() const { return list && list->ActiveSelf(); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void AddRow(int index);
  void PlaceFrame();

  int value_ = 0;
  std::vector<Ref<SceneObject>> rows_;
};

}  // namespace engine

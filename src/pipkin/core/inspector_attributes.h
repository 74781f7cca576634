#pragma once

#include <string_view>
#include <typeinfo>

// Marks that tell an authoring tool how to present a class or a field. None of them acts while the game runs.

namespace Pipkin {

/// On a class whose statics are to be cleared when the game unloads.
struct StaticUnloadAttribute {};
/// On a field that the level editor shows.
struct LevelEditorSetting {};

/// On a method, which gets a button.
struct ButtonAttribute {
  std::string_view Text;
};

// Where a field goes. Fields with the same `ID` are shown together.
struct GroupAttribute {
  std::string_view ID;
  std::string_view Label;
  int Order = 0;
};
struct TabAttribute : GroupAttribute {};
struct FoldoutAttribute : GroupAttribute {};
struct BoxGroupAttribute : GroupAttribute {};
struct HorizontalGroupAttribute : GroupAttribute {};
struct OrderAttribute {
  int Order = 0;
};
struct IndentAttribute {
  int Level = 1;
};
struct LineSpacerAttribute {
  std::string_view Title;
};

/// Names the field or method whose answer decides.
struct ConditionAttribute {
  std::string_view ConditionName;
};
struct ShowIfAttribute : ConditionAttribute {};
struct HideIfAttribute : ConditionAttribute {};
struct EnableIfAttribute : ConditionAttribute {};
struct DisableIfAttribute : ConditionAttribute {};

// How a field is labelled and edited.
struct LabelAttribute {
  std::string_view Label;
};
struct InfoBoxAttribute {
  std::string_view Text;
};
struct SliderAttribute {
  float MinValue = 0;
  float MaxValue = 1;
};
struct MinMaxSliderAttribute : SliderAttribute {};
struct ReadOnlyAttribute {};
struct UniqueIDAttribute {};
struct ReorderableListAttribute {};
struct OnValueChangedAttribute {
  std::string_view CallbackName;
};
/// The field holds the id of a skin from a database of that class; null is any.
struct SkinPickerAttribute {
  const std::type_info* DatabaseType = nullptr;
};

}  // namespace Pipkin

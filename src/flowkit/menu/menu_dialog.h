#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace Flowkit {

class Block;

/// A column of buttons, made afresh for each choice.
class MenuDialog : public engine::Component {
 public:
  static void Describe(engine::Type<MenuDialog>& type);

  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<MenuDialog> ActiveMenuDialog;
  /// Raised for each option that is added. The listeners of both go with their owners.
  static inline engine::Event<MenuDialog&> OnMenuStart;
  static inline engine::Event<MenuDialog&> OnMenuEnd;

  /// The active one; else the first in the scenes, or a new, inactive one, which then becomes the active one.
  static engine::Ref<MenuDialog> GetMenuDialog();

  std::vector<engine::Ref<engine::Button>> optionTemplates;
  engine::Ref<engine::Transform> buttonGroup;
  // Both are optional.
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Slider> timerSlider;
  bool autoSelectFirstButton = false;

  void SetActive(bool active) { GetObject().SetActive(active); }

  /// Makes a button from `optionTemplates[OptionPrefab]`. Picking it closes the menu and the say dialogs, and
  /// runs `targetBlock` at the end of the frame.
  bool AddOption(const std::string& text, bool interactable, bool hideOption, engine::Ref<Block> targetBlock,
                 int OptionPrefab = 0);
  /// Uses up the next button that was made, even for a hidden option. False, with a warning, without one.
  bool AddOption(const std::string& text, bool interactable, bool hideOption, engine::Callback<> action);
  /// Destroys the buttons, and takes the title and the timer away.
  void Clear();

 protected:
  /// Writes the option's text on its button, and its price if the button has a place for one.
  virtual void LabelOption(engine::Button& button, const std::string& text);

 private:
  void Pick(engine::Ref<Block> targetBlock);
  void SelectIfFirst(engine::Button& button) const;

  std::vector<engine::Ref<engine::Button>> buttons_;
  std::size_t nextOptionIndex_ = 0;
};

}  // namespace Flowkit

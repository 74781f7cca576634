#pragma once

#include "flowkit/variables/variable_data.h"

namespace Flowkit {

class MenuDialog;

/// Adds one option to the menu dialog and goes on at once. Picking the option runs its block.
class Menu : public Command {
 public:
  static void Describe(engine::Type<Menu>& type);

  std::string text;
  /// A remark for authors.
  std::string description;
  /// The name of a block of the same flowchart.
  std::string targetBlock;
  bool hideIfVisited = false;
  BooleanData interactable{{true}};
  engine::Ref<MenuDialog> setMenuDialog;
  BooleanData hideThisOption;

  std::string GetSummary() const override;

 protected:
  void OnEnter() override;

  engine::Ref<Block> Target() const { return GetFlowchart().FindBlock(targetBlock); }
  bool IsHidden() const;
  /// With its placeholders filled in.
  virtual std::string OptionText() const { return GetFlowchart().SubstituteVariables(text); }
};

}  // namespace Flowkit

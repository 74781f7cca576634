#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/controls/button.h"
#include "flowkit/flow/flowchart.h"

namespace engine {
class Label;
}

struct MenuDialogConfiguration {
  std::string cost;
  engine::Callback<> call;
  engine::Ref<Flowkit::Block> commandParentBlock;
  engine::Ref<Flowkit::Block> dialogActionTargetBlock;
  std::string questionText;

  const std::string& Cost() const { return cost; }
  const engine::Callback<>& Call() const { return call; }
  engine::Ref<Flowkit::Block> CommandParentBlock() const { return commandParentBlock; }
  engine::Ref<Flowkit::Block> DialogActionTargetBlock() const { return dialogActionTargetBlock; }
  const std::string& QuestionText() const { return questionText; }
  std::string ToString() const;
};

/// An option's button that reports what was chosen, once it has been configured.
class MenuDialogButton : public engine::Button {
 public:
  using Parameters = engine::OrderedMap<std::string, std::string>;

  static void Describe(engine::Type<MenuDialogButton>& type);

  /// With the end of the event's name, and the flowchart and block that asked. Its listeners go with their
  /// owners.
  static inline engine::Event<const std::string&, Flowkit::Flowchart&, Flowkit::Block&, const Parameters&>
      onButtonPress;

  engine::Ref<engine::Label> title;
  std::string menuType = "Normal";

  engine::Ref<engine::Label> Title() const { return title; }

  /// Takes the place of every listener that code has added.
  virtual void ConfigMenuButton(MenuDialogConfiguration configuration);
  virtual void MenuDialogButtonOnClick();

 private:
  Parameters DescribeChoice() const;

  MenuDialogConfiguration config_;
  engine::DateTime configTime_;
};

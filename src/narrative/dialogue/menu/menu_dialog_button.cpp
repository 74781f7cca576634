/*
 * Makes an option's button report the choice and then carry it out. `ConfigMenuButton` must come
 * first: it stores the configuration and the current time, from which a click builds the report.
 */
#include "narrative/dialogue/menu/menu_dialog_button.h"

#include "engine/text/label.h"
#include "foundation/clock/n_time_manager.h"

using Glimmerbark::TimeManager::NTimeManager;

namespace {

std::string NameOf(engine::Ref<Flowkit::Block> block) { return block ? block->Name() : ""; }

}  // namespace

std::string MenuDialogConfiguration::ToString() const {
  return fmt::format("Cost: {}, CallerBlock : {}, TargetBlock : {}, QuestionText : {}", cost,
                     NameOf(commandParentBlock), NameOf(dialogActionTargetBlock), questionText);
}

void MenuDialogButton::Describe(engine::Type<MenuDialogButton>& type) {
  type.Base<Button>().Field("title", &MenuDialogButton::title).Field("menuType", &MenuDialogButton::menuType);
}

void MenuDialogButton::ConfigMenuButton(MenuDialogConfiguration configuration) {
  config_ = std::move(configuration);
  configTime_ = NTimeManager::CurrentTime();
  // Without this, a button that is configured again would handle one click twice.
  onClick.Clear();
  onClick.Add(this, &MenuDialogButton::MenuDialogButtonOnClick);
}

void MenuDialogButton::MenuDialogButtonOnClick() {
  // The report goes out before the call, so listeners run before the choice takes effect. Without
  // an asking block or a listener, the parameters are not even built.
  if (const auto asker = config_.CommandParentBlock(); asker && onButtonPress.HasListeners())
    onButtonPress.Invoke("Menu_" + asker->Name(), asker->GetFlowchart(), *asker, DescribeChoice());
  config_.call();
}

// An empty cost is reported as "0". The time is counted from the last configuration and cut to
// whole seconds, so 7.9 becomes 7.
MenuDialogButton::Parameters MenuDialogButton::DescribeChoice() const {
  return {{"Type", menuType},
          {"Cost", config_.Cost().empty() ? "0" : config_.Cost()},
          {"TimeTaken",
           std::to_string(static_cast<int>((NTimeManager::CurrentTime() - configTime_).TotalSeconds()))},
          {"QuestionText", config_.QuestionText()},
          {"ResponseText", title ? title->text : ""},
          {"TargetBlock", NameOf(config_.DialogActionTargetBlock())}};
}

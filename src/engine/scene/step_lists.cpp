/*
 * Keeps the components that wait for their start, and one list for each repeating step.
 * `RunStarts` turns waiting components into listed ones, and `Run` calls a list and then drops
 * those that are no longer live.
 */
#include "engine/scene/step_lists.h"

namespace engine {

void StepLists::NoteEnabled(Component& component) {
  if (component.started_) return List(component);
  unstarted_.emplace_back(component);
}

void StepLists::RunStarts() {
  // The size is read again on each pass, because a start may append to this list.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->live_ || component->started_) continue;
    // Set before `OnStart`, so that a component enabled again from there is listed instead of
    // waiting twice.
    component->started_ = true;
    List(*component);
    Guarded(component->Id(), [component] { component->OnStart(); });
  }
  unstarted_.clear();
}

void StepLists::Run(Component::Step step) {
  static constexpr std::array kMethods{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame,
                                       &Component::OnEndOfFrame};
  auto& list = lists_[step];
  // The count is taken once: a component listed during this step first gets it in the next run.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->live_) Guarded(component->Id(), [&] { (component->*kMethods[step])(); });
  }
  std::erase_if(list, [step](Ref<Component> ref) {
    Component* component = ref.Get();
    if (!component) return true;
    // Clearing the flag lets `List` add the component again later; while it is set, `List` makes
    // no duplicate.
    component->listed_[step] = component->live_ && !component->lacked_[step];
    return !component->listed_[step];
  });
}

void StepLists::List(Component& component) {
  for (std::size_t step = 0; step < lists_.size(); ++step) {
    if (component.lacked_[step] || std::exchange(component.listed_[step], true)) continue;
    lists_[step].emplace_back(component);
  }
}

}  // namespace engine

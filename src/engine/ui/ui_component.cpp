#include "engine/ui/ui_component.h"

#include <stdexcept>

namespace engine {
namespace {

struct Assignment {
  ObjectId component;
  UiComponent::Role role = UiComponent::Role::None;
};

/// By the slot of a component's id. An entry outlives its component harmlessly, since ids are never reused.
std::vector<Assignment> assignments;

}  // namespace

UiComponent::Role UiComponent::RoleOf(const Component& component) {
  const ObjectId id = component.Id();
  const bool assigned = id.slot < assignments.size() && assignments[id.slot].component == id;
  return assigned ? assignments[id.slot].role : Role::None;
}

void UiComponent::AssignRole(const Component& component, Role role) {
  const ObjectId id = component.Id();
  if (id.slot >= assignments.size()) assignments.resize(id.slot + 1);
  assignments[id.slot] = {id, role};
}

RectTransform& UiComponent::Rectangle() const {
  RectTransform* rectangle = GetTransform().AsRect();
  if (!rectangle) throw std::logic_error(LogName() + " needs a rectangle");
  return *rectangle;
}

}  // namespace engine

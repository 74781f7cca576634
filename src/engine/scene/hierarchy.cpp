/*
 * Builds, copies, moves and destroys trees of scene objects. Parents own their children and
 * objects own their components, while the links upwards are plain pointers that must be kept in
 * step. Building and moving change the structure alone; Refresh then works out who is active and
 * lets the components catch up. Destruction runs the last steps while the tree is still whole,
 * then expires it and hands its memory to the graveyard.
 */
#include "engine/scene/hierarchy.h"

#include <algorithm>

#include "engine/scene/graveyard.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
  // The item must be in the list, as the place found is used without a test.
  const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  auto taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

std::unique_ptr<SceneObject> Hierarchy::NewObject(std::string name, bool hasRect, bool active) {
  std::unique_ptr<SceneObject> object(new SceneObject);
  object->name_ = std::move(name);
  object->activeSelf_ = active;
  auto transform = hasRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  object->transform_ = transform.get();
  // The transform is attached first and so has index 0. Loops over the other components start at 1
  // and rely on this.
  Attach(*object, std::move(transform), true);
  return object;
}

Component& Hierarchy::Attach(SceneObject& object, std::unique_ptr<Component> component, bool enabled) {
  component->object_ = &object;
  component->enabled_ = enabled;
  return *object.components_.emplace_back(std::move(component));
}

// Two passes, because a field may refer to an object further on in the tree. Once all shapes
// exist, the remap knows each copy and references can be translated in any order.
std::unique_ptr<SceneObject> Hierarchy::Copy(const SceneObject& original, Remap& remap) {
  auto copy = CopyShape(original, remap);
  CopyContents(original, *copy, remap);
  return copy;
}

std::unique_ptr<SceneObject> Hierarchy::CopyShape(const SceneObject& original, Remap& remap) {
  auto copy = NewObject(original.name_, original.transform_->AsRect() != nullptr, original.activeSelf_);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->transform_->CopyPose(*original.transform_);
  remap.Add(original, *copy);
  remap.Add(*original.transform_, *copy->transform_);
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& component = *original.components_[i];
    // The runtime type decides what is made, so a derived component is copied as itself. Its
    // fields stay at their defaults until the second pass.
    remap.Add(component, Attach(*copy, RequireType(typeid(component)).New<Component>(), component.enabled_));
  }
  for (const auto& child : original.children_) {
    copy->children_.push_back(CopyShape(*child, remap));
    copy->children_.back()->parent_ = copy.get();
  }
  return copy;
}

// Walks both trees by index, so the copy must still have exactly the shape that CopyShape gave it.
void Hierarchy::CopyContents(const SceneObject& original, SceneObject& copy, const Remap& remap) {
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    CopyFields(*original.components_[i], *copy.components_[i], remap);
  }
  for (std::size_t i = 0; i < original.children_.size(); ++i) {
    CopyContents(*original.children_[i], *copy.children_[i], remap);
  }
}

SceneObject& Hierarchy::Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *parent.children_.emplace_back(std::move(child));
  adopted.parent_ = &parent;
  // The world pose depends on the new parent, so what was worked out under the old one is dropped
  // before the transform hears of the change.
  adopted.transform_->InvalidateWorld();
  adopted.transform_->OnParentChanged();
  return adopted;
}

// The object must have a parent. It is taken out before it is added, so a move within the same
// parent puts it last.
void Hierarchy::Move(SceneObject& object, SceneObject& parent) {
  Adopt(parent, TakeOut(object.parent_->children_, object));
}

const SceneObject& Hierarchy::HolderOf(const SceneObject& object) {
  return object.parent_ ? HolderOf(*object.parent_) : object;
}

void Hierarchy::Refresh(SceneObject& object) {
  // Activity is settled for the whole tree before any step runs. The steps may destroy components
  // that are still waiting, so they are held by references that can be tested.
  std::vector<Ref<Component>> affected;
  Propagate(object, affected);
  for (const auto component : affected) {
    if (component) component->CatchUp();
  }
}

void Hierarchy::Propagate(SceneObject& object, std::vector<Ref<Component>>& affected) {
  const bool active =
      object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->activeInHierarchy_);
  // If this object's state is unchanged, its descendants' states are too, and the walk ends here.
  // A child switched on under an inactive parent stays inactive, for example.
  if (std::exchange(object.activeInHierarchy_, active) == active) return;
  // The first is the transform, which has no steps.
  for (std::size_t i = 1; i < object.components_.size(); ++i) affected.emplace_back(*object.components_[i]);
  for (const auto& child : object.children_) Propagate(*child, affected);
}

void Hierarchy::Destroy(SceneObject& object) {
  // A destroy step may ask for its own object to be destroyed again; that call ends here.
  if (object.dying_) return;
  RunLastSteps(object);
  Bury(object);
}

void Hierarchy::Destroy(Component& component) {
  if (component.dying_) return;
  RunDestroyStep(component);
  component.Expire();
  World::Current().GetGraveyard().Bury(TakeOut(component.object_->components_, component));
}

// The holder itself is kept, and stays marked as dying. Each burial takes one child out of the
// list, which ends the loop.
void Hierarchy::Clear(SceneObject& holder) {
  RunLastSteps(holder);
  while (!holder.children_.empty()) Bury(*holder.children_.back());
}

void Hierarchy::RunLastSteps(SceneObject& object) {
  object.dying_ = true;
  // All disable steps in the tree run here, before the first destroy step.
  Refresh(object);
  // Inactive ones must be included, since the refresh has just made the whole tree inactive.
  for (const auto component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
    // An earlier destroy step may have moved this one to safety.
    if (component && !component->dying_ && component->GetTransform().IsChildOf(*object.transform_)) {
      RunDestroyStep(*component);
    }
  }
}

void Hierarchy::RunDestroyStep(Component& component) {
  // Marked first, so that CatchUp sees the component as inactive: it disables it if it was live,
  // stops its routines and cannot create it.
  component.dying_ = true;
  component.CatchUp();
  if (component.created_) Guarded(component.Id(), [&component] { component.OnDestroy(); });
}

void Hierarchy::Bury(SceneObject& object) {
  Expire(object);
  if (!object.parent_) return;
  World::Current().GetGraveyard().Bury(TakeOut(object.parent_->children_, object));
  // The object is still in memory here, because the graveyard now owns it.
  object.parent_ = nullptr;
}

void Hierarchy::Expire(SceneObject& object) {
  // Descendants are marked as well, so a later request to destroy one of them returns at once.
  object.dying_ = true;
  object.Expire();
  for (const auto& component : object.components_) component->Expire();
  for (const auto& child : object.children_) Expire(*child);
}

}  // namespace engine

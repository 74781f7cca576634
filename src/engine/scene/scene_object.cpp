/*
 * Creates scene objects, adds components to them and searches the tree they form. Changes go
 * through Hierarchy in two steps: the new part is first put in its place, and then Refresh brings
 * the active state up to date and runs the steps that follow. The searches walk the owned
 * components and children directly and give back ids, where a default id means that nothing was
 * found.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent, bool hasRect) {
  SceneObject& home = GetSystem<SceneLoader>().HomeFor(parent);
  SceneObject& object = Hierarchy::Adopt(home, Hierarchy::NewObject(std::move(name), hasRect, true));
  Hierarchy::Refresh(object);
  return object;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) { type.Operation("SetActive", &SceneObject::SetActive); }

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
  return CreateObject(std::move(name), parent, false);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
  return CreateObject(std::move(name), parent, true);
}

SceneObject::~SceneObject() = default;

std::string SceneObject::LogName() const {
  // A parent without a parent of its own is the scene's unseen holder, which stays out of the
  // path: a Button in a Panel at the top gives "Panel/Button".
  return parent_ && parent_->parent_ ? parent_->LogName() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  Hierarchy::Refresh(*this);
}

Ref<Scene> SceneObject::GetScene() const {
  return GetSystem<SceneLoader>().SceneHeldBy(Hierarchy::HolderOf(*this));
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  auto made = type.New<Component>();
  if (!made) throw std::logic_error(type.name + " is not a component that can be made");
  // Attached before the refresh, so that its first steps already find it on the object.
  Component& component = Hierarchy::Attach(*this, std::move(made), true);
  Hierarchy::Refresh(component);
  return component;
}

ObjectId SceneObject::FindHere(Caster cast) const {
  for (const auto& component : components_) {
    if (cast(*component)) return component->Id();
  }
  return {};
}

ObjectId SceneObject::FindAbove(Caster cast) const {
  const ObjectId here = FindHere(cast);
  // Stops below the holder, as LogName does. Inactive objects are searched as well.
  return here == ObjectId{} && parent_ && parent_->parent_ ? parent_->FindAbove(cast) : here;
}

ObjectId SceneObject::FindBelow(Caster cast, Inactive inactive) const {
  ObjectId found = FindHere(cast);
  for (auto child = children_.begin(); found == ObjectId{} && child != children_.end(); ++child) {
    // Depth first: a child's whole branch comes before its next sibling. The child's own flag is
    // tested, not the state of those above, so a search that starts in an inactive object still
    // finds things.
    if ((*child)->activeSelf_ || inactive == Inactive::Include) found = (*child)->FindBelow(cast, inactive);
  }
  return found;
}

void SceneObject::CollectHere(Caster cast, std::vector<ObjectId>& found) const {
  for (const auto& component : components_) {
    if (cast(*component)) found.push_back(component->Id());
  }
}

void SceneObject::CollectBelow(Caster cast, Inactive inactive, std::vector<ObjectId>& found) const {
  // The starting object is searched even when it is inactive itself; skipping applies to the
  // branches below it.
  CollectHere(cast, found);
  for (const auto& child : children_) {
    if (child->activeSelf_ || inactive == Inactive::Include) child->CollectBelow(cast, inactive, found);
  }
}

}  // namespace engine

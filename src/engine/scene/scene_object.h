#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/types/type.h"

namespace engine {

class Component;
class Scene;
class Transform;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A named node of a scene. It has a transform, and does what its components do.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  /// A new, active object at its parent's origin, or at the top of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
  /// The same, with a `RectTransform`.
  static Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = {});

  ~SceneObject() override;

  std::string tag;
  /// 0 to 31; cameras and rays choose layers by a mask.
  int layer = 0;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string LogName() const override;

  bool ActiveSelf() const { return activeSelf_; }
  /// Whether this object and all above it are active. A template never is.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// The create, enable and disable steps that follow from this run inside the call.
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  /// None for a template, and for an object that survives scene loads.
  Ref<Scene> GetScene() const;

  /// On an active object, the create and enable steps run inside the call.
  template <class T>
  Ref<T> AddComponent() {
    return Ref<T>::FromId(AddComponent(TypeOf<T>()).Id());
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  // `T` is a component type or an interface. Searches include this object, and go in scene-file order.
  template <class T>
  Ref<T> GetComponent() const {
    return Ref<T>::FromId(FindHere(&CastTo<T>));
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const auto found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Ref<T>::FromId(FindAbove(&CastTo<T>));
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return Ref<T>::FromId(FindBelow(&CastTo<T>, inactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<ObjectId> found;
    CollectHere(&CastTo<T>, found);
    return RefsFrom<T>(found);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<ObjectId> found;
    CollectBelow(&CastTo<T>, inactive, found);
    return RefsFrom<T>(found);
  }

  // The same searches, for a type that is known only at run time.
  ObjectId FindHere(Caster cast) const;
  ObjectId FindAbove(Caster cast) const;
  ObjectId FindBelow(Caster cast, Inactive inactive) const;
  void CollectHere(Caster cast, std::vector<ObjectId>& found) const;
  void CollectBelow(Caster cast, Inactive inactive, std::vector<ObjectId>& found) const;

  template <class T>
  static std::vector<Ref<T>> RefsFrom(const std::vector<ObjectId>& ids) {
    std::vector<Ref<T>> refs;
    refs.reserve(ids.size());
    for (const ObjectId id : ids) refs.push_back(Ref<T>::FromId(id));
    return refs;
  }

  // For the engine's own walks, which neither allocate nor call game code while they hold these.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }

 private:
  friend class Hierarchy;
  friend class Transform;

  SceneObject() = default;

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  /// Null only for the unseen object that holds a scene's top objects.
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine

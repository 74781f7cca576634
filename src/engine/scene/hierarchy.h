#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

/// The changes to the tree of objects, for the engine's own use. Building runs no steps, so that a whole tree
/// can be put together and filled before `Refresh` brings it to life.
class Hierarchy {
 public:
  /// An object with only its transform, which belongs nowhere yet.
  static std::unique_ptr<SceneObject> NewObject(std::string name, bool hasRect, bool active);
  static Component& Attach(SceneObject& object, std::unique_ptr<Component> component, bool enabled);
  /// A deep copy that belongs nowhere yet. `remap` learns what became of each object and component.
  static std::unique_ptr<SceneObject> Copy(const SceneObject& original, Remap& remap);

  static SceneObject& Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
  static void Move(SceneObject& object, SceneObject& parent);
  static SceneObject* ParentOf(const SceneObject& object) { return object.parent_; }
  /// The unseen object at the very top of the tree.
  static const SceneObject& HolderOf(const SceneObject& object);

  /// Brings a tree in line with who is active, and runs the create, enable and disable steps that follow.
  static void Refresh(SceneObject& object);
  static void Refresh(Component& component) { component.CatchUp(); }

  static void Destroy(SceneObject& object);
  static void Destroy(Component& component);
  /// Destroys all that a holder holds. It stays inactive, so nothing that is put there later comes to life.
  static void Clear(SceneObject& holder);

 private:
  static std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, Remap& remap);
  static void CopyContents(const SceneObject& original, SceneObject& copy, const Remap& remap);
  static void Propagate(SceneObject& object, std::vector<Ref<Component>>& affected);
  static void RunLastSteps(SceneObject& object);
  static void RunDestroyStep(Component& component);
  static void Bury(SceneObject& object);
  static void Expire(SceneObject& object);
};

}  // namespace engine

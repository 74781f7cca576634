/*
 * Stores an object's local position, rotation and scale, and derives its world values through the
 * chain of parents. The setters mark the cached matrix stale for the whole subtree, and
 * `LocalToWorld` rebuilds it when it is next asked for. Parenthood and sibling order live in the
 * scene objects, so the methods for them work on `parent_` and `children_` there.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

/// Divides axis by axis; where the divisor is 0 the result is that of `fallback`.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  position_ = position;
  InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidateWorld();
}

Quat Transform::Rotation() const {
  const Transform* parent = ParentOrNull();
  return parent ? parent->Rotation() * rotation_ : rotation_;
}

Vec3 Transform::WorldScale() const {
  const Transform* parent = ParentOrNull();
  return parent ? parent->WorldScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentOrNull();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = ParentOrNull();
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetWorldPose(const Pose& pose) {
  const Transform* parent = ParentOrNull();
  SetPosition(pose.position);
  SetRotation(pose.rotation);
  // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
  SetLocalScale(parent ? Divide(pose.scale, parent->WorldScale(), scale_) : pose.scale);
}

const Mat4& Transform::LocalToWorld() const {
  // Clears the flag and tests its old value in one go, so a fresh matrix is returned as it is.
  if (!std::exchange(stale_, false)) return localToWorld_;
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  // The columns are the rotated axes, each stretched by its scale, and then the position: a point
  // is scaled first, then turned, then moved.
  localToWorld_ = {Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                   Vec4(position_, 1)};
  // Asking the parent refreshes it as well, so a fresh transform has no stale one above it.
  if (const Transform* parent = ParentOrNull()) localToWorld_ = parent->LocalToWorld() * localToWorld_;
  return localToWorld_;
}

// Undoes the transforms from the top down, and at each level the position, then the rotation, then
// the scale. Without rotation, x = 7 at position 1 and scale 2 gives 3. Going step by step also
// copes with a scale of 0, for which the matrix has no inverse.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentOrNull();
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return Divide(glm::inverse(rotation_) * (inParent - position_), scale_, Vec3(0));
}

void Transform::InvalidateWorld() {
  // If this one was stale already, so is everything below it, and the walk can stop. Several
  // setters in a row therefore walk the subtree only once.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : GetObject().children_) child->transform_->InvalidateWorld();
}

Transform* Transform::ParentOrNull() const {
  const SceneObject* parent = GetObject().parent_;
  // An object whose parent has no parent itself is a top object: what is above it is the scene's
  // holder, which does not count as a parent here.
  return parent && parent->parent_ ? parent->transform_ : nullptr;
}

Ref<Transform> Transform::Parent() const { return ParentOrNull(); }

Ref<Transform> Transform::Root() { return ParentOrNull() ? ParentOrNull()->Root() : this; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  // An object with nothing above it, such as a holder, stays where it is.
  if (parent == ParentOrNull() || !GetObject().parent_) return;
  if (parent && parent->IsChildOf(*this)) return LogError("{} cannot become its own descendant", LogName());

  // Read before the move, because afterwards the world values would follow from the new parent.
  const Pose pose = GetWorldPose();
  const Vec2 size = AsRect() ? AsRect()->Size() : Vec2(0);
  // The object above the root is the holder of the scene, so an object that loses its parent stays
  // in its scene.
  Hierarchy::Move(GetObject(), parent ? parent->GetObject() : *Root()->GetObject().parent_);
  if (keep == Keep::WorldPose) {
    if (AsRect()) AsRect()->SetSize(size);
    SetWorldPose(pose);
  }
  Hierarchy::Refresh(GetObject());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  const SceneObject* object = &GetObject();
  while (object && object->transform_ != &ancestor) object = object->parent_;
  return object != nullptr;
}

int Transform::ChildCount() const { return static_cast<int>(GetObject().children_.size()); }

// A negative index turns into a huge unsigned one, so `at` throws for it too.
Ref<Transform> Transform::Child(int index) const { return GetObject().children_.at(index)->transform_; }

std::vector<Ref<Transform>> Transform::Children() const {
  std::vector<Ref<Transform>> children;
  for (const auto& child : GetObject().children_) children.emplace_back(child->transform_);
  return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : GetObject().children_) {
    if (child->Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child->transform_;
    // When the rest of the path is not found here, the search goes on with later siblings of the
    // same name: "Panel/Title" finds a title in the second "Panel" if the first has none.
    if (const auto found = child->transform_->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!GetObject().parent_) return 0;
  const auto& siblings = GetObject().parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, &GetObject(), &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!GetObject().parent_) return;
  auto& siblings = GetObject().parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating keeps the order of the other siblings. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::CopyPose(const Transform& original) {
  position_ = original.position_;
  rotation_ = original.rotation_;
  scale_ = original.scale_;
}

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Where an object is, in space and among the other objects. Every object has exactly one.
class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEulerAngles() const { return ToEulerAngles(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  virtual void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEulerAngles(Rotation()); }
  /// The product of the scales from the top down; exact unless a turned object is under an uneven scale.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEulerAngles(degrees)); }

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  Pose GetWorldPose() const { return {Position(), Rotation(), WorldScale()}; }
  /// An axis that the parent scales to nothing keeps its local scale.
  void SetWorldPose(const Pose& pose);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  Ref<Transform> Parent() const;
  /// The same, null for a top object, for walks up the hierarchy that hold on to nothing.
  Transform* ParentOrNull() const;
  Ref<Transform> Root();
  /// Becomes the last child; with no parent, a top object of its scene. A parent below this object is
  /// refused.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
  /// Also true for itself.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const;
  /// Throws `std::out_of_range`.
  Ref<Transform> Child(int index) const;
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> Children() const;
  /// The descendant at a path of names such as "Panel/Title", active or not.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// Clamped to the indices there are.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// This as a `RectTransform`, or null.
  virtual RectTransform* AsRect() { return nullptr; }

 protected:
  virtual void CopyPose(const Transform& original);
  virtual void OnParentChanged() {}

 private:
  friend class Hierarchy;

  void InvalidateWorld();

  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 localToWorld_{1};
  /// When a transform is stale, so are all below it.
  mutable bool stale_ = true;
};

}  // namespace engine

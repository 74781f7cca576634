#pragma once

/// A component beside a collider that `RaycastController` hands taps to.
class IClickableObject {
 public:
  virtual ~IClickableObject() = default;
  virtual void OnObjectClicked() = 0;
};

/*
 * Breaks an object into pieces and can put it together again. `Init` records where each piece
 * belongs and shows the solid object, so it has to run before the rest. `Explode` detaches the
 * pieces, pushes them away and shrinks them, and `Restore` undoes this from the records.
 */
#include "pipkin/effects/bounces/fractured_explosion.h"

#include <ranges>

#include "engine/core/motion.h"
#include "engine/physics/rigid_body.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

void FracturedExplosion::Describe(engine::Type<FracturedExplosion>& type) {
  type.Field("solidObject", &FracturedExplosion::solidObject)
      .Field("fracturedObject", &FracturedExplosion::fracturedObject)
      .Field("force", &FracturedExplosion::force)
      .Field("scaleDuration", &FracturedExplosion::scaleDuration)
      .Field("scaleDelay", &FracturedExplosion::scaleDelay)
      .Field("scaleEasing", &FracturedExplosion::scaleEasing);
}

void FracturedExplosion::Init() {
  auto pieces = fracturedObject->GetTransform().Children();
  std::ranges::reverse(pieces);
  fractures_.clear();
  fractures_.reserve(pieces.size());
  for (const auto piece : pieces) {
    fractures_.push_back({piece->Parent(), piece->GetComponent<engine::RigidBody>(), piece->LocalPosition(),
                          piece->LocalEulerAngles()});
  }
  SetExploded(false);
}

void FracturedExplosion::Explode(SimpleCallback onExploded) {
  Explode(fracturedObject->GetTransform().Position(), std::move(onExploded));
}

void FracturedExplosion::Explode(engine::Vec3 epicenterPosition, SimpleCallback onExploded) {
  if (isExploded_) return;
  // Precedes the loop, while the pieces are still children of the object that is being shown.
  SetExploded(true);
  for (FractureData& fracture : fractures_) {
    engine::Transform& piece = fracture.rb->GetTransform();
    piece.SetParent(nullptr);
    // Normalizing leaves just the direction, so near and far pieces get the same push: one that
    // lies along x from the epicenter gets (500, 0, 0) with the default force.
    fracture.rb->AddForce(engine::Normalized(piece.Position() - epicenterPosition) * force);
    fracture.shrinking = DOScale(piece, 0, {scaleDuration, scaleDelay})->SetEasing(scaleEasing);
  }
  // Timed to the end of the shrinking, 0.6 with the default delay and duration.
  if (onExploded) explodeTweenCase_ = Tween::DelayedCall(scaleDuration + scaleDelay, std::move(onExploded));
}

void FracturedExplosion::Restore() {
  for (const FractureData& fracture : fractures_) {
    // A tween still running would overwrite the scale set below.
    KillActive(fracture.shrinking);
    fracture.rb->velocity = engine::Vec3(0);
    engine::Transform& piece = fracture.rb->GetTransform();
    // The parent comes first, because the recorded position and angles are relative to it.
    piece.SetParent(fracture.parent, engine::Keep::LocalPose);
    piece.SetLocalPosition(fracture.localPos);
    piece.SetLocalEulerAngles(fracture.localRot);
    // The scale is not recorded in `Init`, so a piece comes back at 1 whatever it had.
    piece.SetLocalScale(engine::Vec3(1));
  }
  KillActive(explodeTweenCase_);
  SetExploded(false);
}

void FracturedExplosion::SetExploded(bool exploded) {
  isExploded_ = exploded;
  solidObject->SetActive(!exploded);
  fracturedObject->SetActive(exploded);
}

}  // namespace Pipkin

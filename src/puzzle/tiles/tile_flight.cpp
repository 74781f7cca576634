/*
 * Moves a tile from its starting pose to a destination in two stages driven by one tween. Each
 * step turns the elapsed share into two shares, one for the lift and one for the flight, and a
 * single function sets the whole pose from them. Completion uses that function too, with both at
 * 1.
 */
#include "puzzle/tiles/tile_flight.h"

#include "engine/core/random.h"

using engine::Lerp;
using engine::Vec3;
using Pipkin::Ease;

namespace {

constexpr float kLiftedScale = 1.4F;

engine::Quat RandomTilt() {
  const float extra = 5 * engine::Random::Value();
  // The extra is added to either sign: an extra of 2 gives -13 or 17.
  return engine::FromEulerAngles({0, 0, extra + (engine::Random::Value() > 0.5F ? -15.0F : 15.0F)});
}

float SineOut(float share) { return Ease::Interpolate(share, Ease::Type::SineOut); }

}  // namespace

TileFlight::TileFlight(engine::Transform& tile, engine::Transform& visuals, std::function<Vec3()> destination,
                       float visualsScale)
    : tile_(tile),
      visuals_(visuals),
      destination_(std::move(destination)),
      start_{tile.Position(), tile.Rotation(), tile.LocalScale()},
      startVisualsScale_(visuals.LocalScale()),
      endVisualsScale_(visualsScale),
      tilt_(RandomTilt()) {}

void TileFlight::Invoke(float) {
  const float seconds = State() * Duration();
  // With a duration of 0.2, half of it is 0.1 s, so the flight's share is (0.1 - 0.05) / 0.15, a
  // third.
  Show(engine::InverseLerp(0, kLiftTime, seconds), engine::InverseLerp(kLiftTime, Duration(), seconds));
}

void TileFlight::Show(float lifted, float flown) const {
  tile_->SetRotation(glm::slerp(start_.rotation, tilt_, lifted));
  // The inner blend grows the tile to 1.4, and the outer one takes whatever that gives down to 1.
  tile_->SetLocalScale(Lerp(Lerp(start_.scale, Vec3(kLiftedScale), SineOut(lifted)), Vec3(1), flown));
  tile_->SetPosition(Lerp(start_.position, destination_(), SineOut(flown)));
  visuals_->SetLocalScale(Lerp(startVisualsScale_, endVisualsScale_, flown));
}

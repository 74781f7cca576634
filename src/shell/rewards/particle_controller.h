#pragma once

#include <deque>
#include <list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace Glimmerbark::Particles {

class CurvedAnimation;

/// Flies sprites from where a reward was earned to its counter, and uses them again. Positions are in the
/// world; a sprite that is none leaves the picture as it was.
class ParticleController : public engine::Component {
 public:
  /// An index into `ParticleTargets`. While the canvas's parent is switched off, nothing flies towards these
  /// and the arrival is called back at once.
  enum class eParticleTarget { coins, gems, storeCoins, iapStoreCoins };
  using Target = std::variant<eParticleTarget, engine::Ref<engine::Transform>>;
  using Action = engine::Callback<>;

  static void Describe(engine::Type<ParticleController>& type);

  engine::Ref<CurvedAnimation> prefab;
  engine::Ref<engine::RectTransform> CanvasRect;
  std::vector<engine::Ref<engine::Transform>> ParticleTargets;

  /// A sprite that has to be made for it goes under `particleParent`, else `CanvasRect`.
  void SpawnParticle(engine::Vec3 origin, engine::Ref<engine::Sprite> iSprite, Target target,
                     Action endCallBack = {}, engine::Ref<engine::RectTransform> particleParent = {});
  void SpawnParticleOnLayer(engine::Vec3 origin, engine::Ref<engine::Sprite> iSprite, Target target,
                            Action endCallBack = {}, bool customLayer = false,
                            std::string customLayerName = "");

  // One sprite every `delay` game seconds. `spawnCallback` follows each launch, `endCallback` the last
  // sprite's arrival, and `intervalCallback` that of each other one.
  //
  // Switched off, this controller lands the sprites in flight at once, and then launches the rest of each
  // bunch as under a hidden canvas.
  void SpawnBunch(int steps, engine::Vec3 ImagePosition, engine::Ref<engine::Sprite> iSprite, Target target,
                  float delay = 0.1F, Action endCallback = {}, Action intervalCallback = {},
                  Action spawnCallback = {});
  void SpawnBunchOnRect(int steps, engine::Vec3 ImagePosition, engine::Ref<engine::Sprite> iSprite,
                        engine::Ref<engine::Transform> target, engine::Ref<engine::RectTransform> parentRect,
                        float delay = 0.1F, Action endCallback = {}, Action intervalCallback = {},
                        Action spawnCallback = {});
  void TrySpawnBunchOnLayer(int steps, engine::Vec3 ImagePosition, engine::Ref<engine::Sprite> iSprite,
                            Target target, float delay = 0.1F, Action endCallback = {},
                            Action intervalCallback = {}, Action spawnCallback = {}, bool customLayer = false,
                            std::string customLayerName = "");

  /// The point of the canvas that lies over an object which the main camera sees.
  engine::Vec3 transformWorldToCanvas(engine::Ref<engine::Transform> WorldObject) const;

 private:
  struct Flight {
    engine::Vec3 origin;
    engine::Ref<engine::Sprite> sprite;
    Target target;
    engine::Ref<engine::RectTransform> parent = {};
    bool customLayer = false;
    std::string customLayerName = {};
  };

  struct Bunch {
    int steps;
    float delay;
    Action endCallback;
    Action intervalCallback;
    Action spawnCallback;
  };

  void OnDisable() override;

  void Launch(const Flight& flight, Action onArrival);
  engine::Routine LaunchBunch(Flight flight, std::list<Bunch>::iterator bunch);
  /// With no flight, the sprite arrives at once.
  void LaunchNext(const Flight* flight, Bunch& bunch);
  /// None when nothing is to fly.
  std::optional<engine::Vec3> DestinationOf(const Target& target) const;
  engine::Ref<CurvedAnimation> TakeParticle(engine::Ref<engine::RectTransform> parent);
  void EnqueueParticle(engine::Ref<CurvedAnimation> particle);

  std::deque<engine::Ref<CurvedAnimation>> currencyPool_;
  /// All that it made, in flight or not.
  std::vector<engine::Ref<CurvedAnimation>> particles_;
  /// Those with sprites still to launch.
  std::list<Bunch> bunches_;
};

}  // namespace Glimmerbark::Particles

/*
 * Turns play requests into running effects and retires them when they end. The `PlayParticle`
 * overloads narrow a name or hash down to a particle system, and `Start` wraps that in a case
 * which goes to the active list at once or after a delay. The routine begun by `Init` polls that
 * list, and `Check` drops what has ended or used up its time. The registry, the active cases and
 * the pending delays sit in `world_`, shared by the static methods, so effects are polled only
 * once some controller's `Init` has run.
 */
#include "pipkin/effects/particles/particles_controller.h"

#include "pipkin/pools/pool.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {
namespace {

using engine::LogError;

// An effect that ends just after a check stays listed for up to this many frames more.
constexpr int kFramesBetweenChecks = 7;
constexpr int kRefused = -1;

}  // namespace

void ParticlesController::Describe(engine::Type<ParticlesController>& type) {
  type.Field("particles", &ParticlesController::particles);
}

void ParticlesController::Init() {
  for (const auto& particle : particles) RegisterParticle(particle);
  StartRoutine(Watch());
}

void ParticlesController::OnDestroy() {
  // Pending delays are killed first: one that fired later would push its case into the list
  // emptied below.
  KillActive(world_->delayedParticles);
  world_->delayedParticles.clear();
  world_->activeParticles.clear();
  for (const auto& [hash, particle] : world_->registerParticles) particle->Destroy();
  world_->registerParticles.clear();
}

int ParticlesController::RegisterParticle(const std::shared_ptr<Particle>& particle) {
  if (!particle || particle->ParticleName().empty()) {
    LogError("[Particle Controller]: Particle can't be initialized with empty name!");
    return kRefused;
  }
  if (!particle->ParticleTemplate()) {
    LogError("[Particle Controller]: Particle can't be initialized without linked prefab!");
    return kRefused;
  }
  const int hash = NameHash(particle->ParticleName());
  // `try_emplace` leaves the earlier entry as it was, so a repeated name gives -1 and not the
  // existing hash. The key is the hash alone, so two names that share one also count as a repeat.
  if (!world_->registerParticles.try_emplace(hash, particle).second) {
    LogError("[Particle Controller]: Particle with name {} already register!", particle->ParticleName());
    return kRefused;
  }
  // Only a particle that got its place in the registry is initialised.
  particle->Init();
  return hash;
}

int ParticlesController::RegisterParticle(std::string name,
                                          engine::Ref<engine::SceneObject> particleTemplate) {
  return RegisterParticle(std::make_shared<Particle>(std::move(name), particleTemplate));
}

ParticleCasePtr ParticlesController::PlayParticle(std::string_view name, float delay) {
  const int hash = NameHash(name);
  // Checked here as well as in the hash overload, so that the log can show the name and not just a
  // number.
  if (HasParticle(hash)) return PlayParticle(hash, delay);
  LogError("[Particles System]: Particle with type {} is missing!", name);
  return nullptr;
}

ParticleCasePtr ParticlesController::PlayParticle(int hash, float delay) {
  if (HasParticle(hash)) return PlayParticle(world_->registerParticles.at(hash), delay);
  LogError("[Particles System]: Particle with hash {0} is missing!", hash);
  return nullptr;
}

ParticleCasePtr ParticlesController::PlayParticle(const std::shared_ptr<Particle>& particle, float delay) {
  if (!particle) {
    LogError("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
    return nullptr;
  }
  // The particle may come straight from a caller without being registered, so `Init` is called on
  // each play, also for one that registration has initialised.
  particle->Init();
  const auto pool = particle->ParticlePool();
  // The pool gives null when it is unusable or capped and exhausted. `Start` still makes a case
  // then, which the next `Check` drops.
  return pool ? Start(pool->GetPooledComponent<engine::ParticleSystem>(), delay, true) : nullptr;
}

ParticleCasePtr ParticlesController::PlayParticle(engine::Ref<engine::ParticleSystem> particleSystem,
                                                  float delay) {
  if (particleSystem) return Start(particleSystem, delay, false);
  LogError(
      "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem instance.");
  return nullptr;
}

ParticleCasePtr ParticlesController::Start(engine::Ref<engine::ParticleSystem> particleSystem, float delay,
                                           bool resetParent) {
  // A pool takes an inactive copy to be free, so the object is active even while its effect waits
  // for the delay.
  if (particleSystem) particleSystem->GetObject().SetActive(true);
  auto particleCase = std::make_shared<ParticleCase>(particleSystem, delay > 0, resetParent);
  // A delay of 0.5 goes to `PlayLater`; 0 or a negative one makes the case active now.
  delay > 0 ? PlayLater(particleCase, delay) : world_->activeParticles.push_back(particleCase);
  return particleCase;
}

void ParticlesController::PlayLater(const ParticleCasePtr& particleCase, float delay) {
  // The lambda holds the case by `shared_ptr`, so it outlives the wait even if the caller drops
  // it.
  const auto play = [particleCase] {
    // Finished waits are swept out when a delayed effect starts; `Watch` does not touch this list.
    std::erase_if(world_->delayedParticles, [](const TweenCasePtr& wait) { return wait->IsCompleted(); });
    if (const auto system = particleCase->ParticleSystem()) system->Play();
    // The case is listed only now, since `Check` would retire a system that is not yet alive. One
    // whose system went during the wait is listed too, and dropped at the next check.
    world_->activeParticles.push_back(particleCase);
  };
  world_->delayedParticles.push_back(Tween::DelayedCall(delay, SimpleCallback::Unowned(play)));
}

// Walks from the back, so erasing the current case does not shift those still to be visited: of
// three, dropping index 2 leaves 1 and 0 in place. Cases appended meanwhile wait for the next
// round.
engine::Routine ParticlesController::Watch() {
  for (;;) {
    for (int frame = 0; frame < kFramesBetweenChecks; ++frame) co_await engine::NextFrame{};
    // What a case's listeners do may change the list.
    for (auto index = world_->activeParticles.size(); index-- > 0;) {
      if (index < world_->activeParticles.size()) Check(world_->activeParticles[index]);
    }
  }
}

// By value: the case may be an element of `world_->activeParticles`, from which it is erased.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ParticlesController::Check(ParticleCasePtr particleCase) {
  const auto system = particleCase->ParticleSystem();
  const bool isCutShort = particleCase->IsForceDisabledRequired();
  if (system && !isCutShort && system->IsAlive()) return;
  // Erased before `OnDisable`, so listeners that play or stop effects find the list already
  // without this case.
  std::erase(world_->activeParticles, particleCase);
  // A case cut short only has its system stopped, without `OnDisable`; one that ran out goes
  // through `OnDisable`. When the system is gone, dropping the case is all there is to do.
  if (system) isCutShort ? system->Stop() : particleCase->OnDisable();
}

}  // namespace Pipkin

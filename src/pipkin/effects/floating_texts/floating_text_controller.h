/*
 * Declares the component that owns the kinds of floating text, and the static calls that spawn
 * them from anywhere. The public list is the input, and the private table built from it serves the
 * lookups.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "pipkin/core/hashed_name.h"
#include "pipkin/effects/floating_texts/floating_text_base_behavior.h"

namespace Pipkin {

class Pool;

/// A named kind of floating text.
struct FloatingTextCase {
  static void Describe(engine::Type<FloatingTextCase>& type);

  void Init();

  std::string name;
  engine::Ref<FloatingTextBaseBehavior> floatingTextBehavior;
  // Empty until `Init`. The list entry and its copy in the table share one pool.
  std::shared_ptr<Pool> floatingTextPool;
};

class FloatingTextController final : public engine::Component {
 public:
  using Spawned = engine::Ref<FloatingTextBaseBehavior>;

  static void Describe(engine::Type<FloatingTextController>& type);

  // Read by `Init`; an entry added afterwards can't be spawned until `Init` has read it.
  std::vector<FloatingTextCase> floatingTextCases;

  // Until this has run on some controller, spawning gives none.
  void Init();

  // None for an unknown kind.
  static Spawned SpawnFloatingText(HashedName kind, const std::string& text, engine::Vec3 position,
                                   engine::Quat rotation = {1, 0, 0, 0}, float scaleMultiplier = 1,
                                   engine::Color color = engine::Color::White());
  static Spawned SpawnFloatingText(HashedName kind, engine::Vec3 position,
                                   engine::Quat rotation = {1, 0, 0, 0}, float scaleMultiplier = 1,
                                   engine::Color color = engine::Color::White()) {
    return SpawnFloatingText(kind, std::string(), position, rotation, scaleMultiplier, color);
  }

  /// Takes back every text that is showing.
  static void Unload();

 private:
  void OnDestroy() override;

  bool Accepts(const FloatingTextCase& textCase) const;

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<FloatingTextController> floatingTextController_;

  // Keyed by the hash of the name. Entries have been through `Accepts` and their own `Init`, and
  // spawning uses the pool without checking it.
  std::unordered_map<int, FloatingTextCase> floatingTextLink_;
};

}  // namespace Pipkin

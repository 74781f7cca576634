/*
 * Keeps a pool for each named kind of floating text and spawns texts by the hash of that name.
 * `Init` checks the listed cases, gives each accepted one a pool and enters it in a table. The
 * static methods reach that table through the controller that ran `Init` last, and do nothing when
 * there is none.
 */
#include "pipkin/effects/floating_texts/floating_text_controller.h"

#include "pipkin/pools/pool.h"

namespace Pipkin {

void FloatingTextCase::Describe(engine::Type<FloatingTextCase>& type) {
  type.Field("name", &FloatingTextCase::name)
      .Field("floatingTextBehavior", &FloatingTextCase::floatingTextBehavior);
}

void FloatingTextCase::Init() { floatingTextPool = Pool::Create(floatingTextBehavior->GetObject()); }

void FloatingTextController::Describe(engine::Type<FloatingTextController>& type) {
  type.Field("floatingTextCases", &FloatingTextController::floatingTextCases);
}

void FloatingTextController::Init() {
  floatingTextController_ = this;
  for (FloatingTextCase& textCase : floatingTextCases) {
    // A refused case is skipped and the remaining ones are still registered.
    if (!Accepts(textCase)) continue;
    // Has to come before the copy into the table, so that the copy shares the pool.
    textCase.Init();
    floatingTextLink_[NameHash(textCase.name)] = textCase;
  }
}

// Tells whether a case can be registered, and logs the first reason against it. Names are compared
// by hash, so of two cases with the same name the first one in the list wins.
bool FloatingTextController::Accepts(const FloatingTextCase& textCase) const {
  if (textCase.name.empty()) {
    engine::LogError(
        "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. Please "
        "ensure the 'name' field is not empty before proceeding.");
  } else if (!textCase.floatingTextBehavior) {
    engine::LogError(
        "Floating Text ({0}) initialization failed. No Floating Text Behavior linked. Please assign a valid "
        "Floating Text Behavior before proceeding.",
        textCase.name);
  } else if (floatingTextLink_.contains(NameHash(textCase.name))) {
    engine::LogError("[Floating Text]: The name {} is already taken.", textCase.name);
  } else {
    return true;
  }
  return false;
}

FloatingTextController::Spawned FloatingTextController::SpawnFloatingText(
    HashedName kind, const std::string& text, engine::Vec3 position, engine::Quat rotation,
    float scaleMultiplier, engine::Color color) {
  if (!floatingTextController_) return nullptr;
  const auto& link = floatingTextController_->floatingTextLink_;
  if (!link.contains(kind.hash)) return nullptr;
  // The pool may give nothing, so callers have to be ready for an empty result here as well as for
  // an unknown kind.
  const auto behavior = link.at(kind.hash).floatingTextPool->GetPooledComponent<FloatingTextBaseBehavior>();
  if (!behavior) return nullptr;
  // Placed before `Activate`, since a kind may work out the end of its movement from where it
  // stands.
  behavior->GetTransform().SetPosition(position);
  behavior->GetTransform().SetRotation(rotation);
  behavior->Activate(text, scaleMultiplier, color);
  return behavior;
}

void FloatingTextController::Unload() {
  if (!floatingTextController_) return;
  for (const auto& [hash, textCase] : floatingTextController_->floatingTextLink_) {
    textCase.floatingTextPool->ReturnToPoolEverything(true);
  }
}

void FloatingTextController::OnDestroy() {
  // Goes through this controller's own table, not the static handle, which may point to another
  // controller by now.
  for (const auto& [hash, textCase] : floatingTextLink_) PoolManager::DestroyPool(textCase.floatingTextPool);
}

}  // namespace Pipkin

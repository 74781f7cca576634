/*
 * Keeps the copies of each template and decides which one to hand out. Taking or adding a copy
 * first passes through `IsUsable`, which runs `Init` if it has not yet succeeded, so a pool
 * registers itself on first use. A copy's own active flag is the only record of whether it is
 * taken: there is no separate free list, and deactivating an object is what returns it.
 */
#include "pipkin/pools/pool_base.h"

#include "engine/prelude.h"

namespace Pipkin {

void PoolBase::Describe(engine::Type<PoolBase>& type) {
  type.Field("objectsContainer", &PoolBase::objectsContainer_)
      .Field("name", &PoolBase::name_)
      .Field("capSize", &PoolBase::capSize_)
      .Field("maxSize", &PoolBase::maxSize_);
}

// A refusal leaves `inited_` false, so each later use tries again, and logs again, until the name
// and templates pass.
void PoolBase::Init() {
  if (inited_ || !IsNameFree()) return;
  bool accepted = true;
  // `&=` does not short-circuit, so every bad template is logged in one go and not just the first.
  for (int index = 0; index < TemplateCount(); ++index) accepted &= AcceptsTemplate(TemplateAt(index));
  if (!accepted) return;
  // One list per template has to exist before a copy is taken, as the lists are reached with
  // `at(templateIndex)`.
  pooledObjects_.resize(TemplateCount());
  PoolManager::AddPool(shared_from_this());
  inited_ = true;
}

bool PoolBase::IsNameFree() const {
  if (name_.empty()) {
    engine::LogError(
        "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' "
        "field "
        "is not empty before proceeding.");
    return false;
  }
  if (!PoolManager::HasPool(name_)) return true;
  engine::LogError(
      "[Pool]: Pool initialization failed. A pool with the name '{0}' already exists in the PoolManager. "
      "Please "
      "use a unique name for each pool to avoid conflicts.",
      name_);
  return false;
}

bool PoolBase::AcceptsTemplate(ObjectRef original) const {
  if (!original)
    engine::LogError("[Pool]: Pool initialization failed. The pool '{}' has no template.", name_);
  return static_cast<bool>(original);
}

bool PoolBase::IsUsable() {
  Init();
  return inited_;
}

PoolBase::ObjectRef PoolBase::TakeCopy(int templateIndex) {
  if (!IsUsable()) return nullptr;
  const auto& copies = pooledObjects_.at(templateIndex);
  for (const ObjectRef copy : copies) {
    if (!copy) {
      engine::LogError(
          "[Pool]: A pooled object ({0}) was destroyed externally. This may indicate that an object was not "
          "properly returned to the pool, or its parent object was destroyed. Please review your object "
          "management logic to prevent unintended object destruction.",
          name_);
    } else if (!copy->ActiveSelf()) {
      // Activation may run code that takes from this same pool and grows the list; returning at
      // once means the loop never goes on over a changed list.
      copy->SetActive(true);
      return copy;
    }
  }
  // With the cap on and `maxSize_` 10, a list of 9 gets a tenth copy, and one of 10 gives null.
  // Without the cap the list grows as needed.
  return capSize_ && std::ssize(copies) >= maxSize_ ? nullptr : AddCopy(templateIndex, true);
}

PoolBase::ObjectRef PoolBase::AddCopy(int templateIndex, bool active) {
  if (!IsUsable()) return nullptr;
  auto& copies = pooledObjects_.at(templateIndex);
  const ObjectRef copy = engine::Instantiate(TemplateAt(templateIndex), objectsContainer_);
  // Numbered by the list's size before the copy is added: a pool named "Spark" gives "Spark e0",
  // then "Spark e1".
  copy->SetName(PoolManager::FormatName(name_, static_cast<int>(copies.size())));
  copy->SetActive(active);
  copies.push_back(copy);
  return copy;
}

// The count is a total for each template, with copies in use included: 3 present and a count of 5
// add 2. The cap is not consulted.
void PoolBase::CreatePoolObjects(int count) {
  if (!IsUsable()) return;
  for (int index = 0; index < TemplateCount(); ++index) {
    while (std::ssize(pooledObjects_[index]) < count) AddCopy(index, false);
  }
}

// It walks a copy of the lists, for a disable step may take from the pool.
void PoolBase::ReturnToPoolEverything(bool resetParent) {
  // The manager's default container stands in for a pool without its own; it matters only when
  // `resetParent` is set.
  const auto home = objectsContainer_ ? objectsContainer_ : PoolManager::DefaultContainer();
  for (const auto& copies : std::vector(pooledObjects_)) {
    for (const ObjectRef copy : copies) {
      if (copy && resetParent) copy->GetTransform().SetParent(home);
      if (copy) copy->SetActive(false);
    }
  }
}

void PoolBase::Clear() {
  for (auto& copies : pooledObjects_) {
    // Each list is emptied before its copies are destroyed, so code that runs on destruction finds
    // no dying copies in it. The outer vector keeps its size, and the pool can make new copies
    // afterwards.
    for (const ObjectRef copy : std::exchange(copies, {})) {
      if (copy) engine::Destroy(copy);
    }
  }
}

}  // namespace Pipkin

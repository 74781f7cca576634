/*
 * Narrows the list-per-template pool of `PoolBase` to a single template, always at index 0. `Pool`
 * supplies the template and the public calls, while the base does the searching, copying and
 * registering. `PoolGeneric` adds a check at initialisation that the template carries a given
 * component, so fetching that component needs no type argument.
 */
#pragma once

#include "engine/core/log.h"
#include "pipkin/pools/pool_base.h"

namespace Pipkin {

/// Copies of one template.
class Pool : public PoolBase {
 public:
  static void Describe(engine::Type<Pool>& type);

  // A registered pool. Without a name it takes its template's.
  static std::shared_ptr<Pool> Create(ObjectRef original, engine::Ref<engine::Transform> container = {});
  static std::shared_ptr<Pool> Create(ObjectRef original, std::string name,
                                      engine::Ref<engine::Transform> container = {});

  // These leave it unregistered until its `Init` or its first use.
  Pool() = default;
  Pool(ObjectRef original, std::string name, engine::Ref<engine::Transform> container)
      : PoolBase(std::move(name), container), templateObject_(original) {}

  ObjectRef Template() const { return templateObject_; }

  ObjectRef GetPooledObject() override { return TakeCopy(0); }
  // Goes straight to `AddCopy`, which does not look at the cap, so it can take the pool past
  // `MaxSize`.
  ObjectRef AddObjectToPool(bool state) { return AddCopy(0, state); }

  // Null when the pool gives no copy, or when the copy has no `T`. The copy is already active when
  // the component is looked up.
  template <class T>
  engine::Ref<T> GetPooledComponent() {
    const ObjectRef copy = GetPooledObject();
    return copy ? copy->GetComponent<T>() : nullptr;
  }

 protected:
  // A null template yields an empty name, which `Init` then logs and refuses, so `Create` needs no
  // check of its own.
  static std::string NameOf(ObjectRef original) { return original ? original->Name() : std::string(); }

 private:
  int TemplateCount() const override { return 1; }
  ObjectRef TemplateAt(int) const override { return templateObject_; }

  ObjectRef templateObject_;
};

/// A pool whose template must carry a `T`.
template <class T>
class PoolGeneric final : public Pool {
 public:
  // Hides `Pool::Create`, so that the object built is a `PoolGeneric` and its stricter
  // `AcceptsTemplate` applies.
  static std::shared_ptr<PoolGeneric> Create(ObjectRef original,
                                             engine::Ref<engine::Transform> container = {}) {
    return Create(original, NameOf(original), container);
  }
  static std::shared_ptr<PoolGeneric> Create(ObjectRef original, std::string name,
                                             engine::Ref<engine::Transform> container = {}) {
    return MakeRegistered<PoolGeneric>(original, std::move(name), container);
  }

  using Pool::Pool;

  engine::Ref<T> GetPooledComponent() { return Pool::GetPooledComponent<T>(); }

 private:
  // Reached from `PoolBase::Init`, which `MakeRegistered` calls after construction; during the
  // base constructor this override would not be chosen.
  bool AcceptsTemplate(ObjectRef original) const override {
    // The base check comes first because the next line dereferences the template.
    if (!Pool::AcceptsTemplate(original)) return false;
    if (original->GetComponent<T>()) return true;
    engine::LogError("[Pool]: Pool initialization failed. There is no {} on the template of the pool '{}'.",
                     engine::TypeName<T>(), Name());
    return false;
  }
};

}  // namespace Pipkin

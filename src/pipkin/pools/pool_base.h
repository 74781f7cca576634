#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pipkin/pools/pool_manager.h"

namespace Pipkin {

/// What all pools share: a list of copies for each of their templates. Pools live in a `shared_ptr`.
class PoolBase : public IPool, public std::enable_shared_from_this<PoolBase> {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  static void Describe(engine::Type<PoolBase>& type);

  const std::string& Name() const override { return name_; }
  engine::Ref<engine::Transform> ObjectsContainer() const { return objectsContainer_; }
  /// With it, there are at most `MaxSize` copies of each template.
  bool CapSize() const { return capSize_; }
  int MaxSize() const { return maxSize_; }

  void Init() override;
  void CreatePoolObjects(int count) override;
  void ReturnToPoolEverything(bool resetParent = false) override;
  void Clear() override;

 protected:
  PoolBase() = default;
  PoolBase(std::string name, engine::Ref<engine::Transform> container)
      : objectsContainer_(container), name_(std::move(name)) {}

  template <class P, class... Args>
  static std::shared_ptr<P> MakeRegistered(Args&&... args) {
    auto pool = std::make_shared<P>(std::forward<Args>(args)...);
    pool->Init();
    return pool;
  }

  virtual int TemplateCount() const = 0;
  virtual ObjectRef TemplateAt(int index) const = 0;
  /// Logs what is wrong with it.
  virtual bool AcceptsTemplate(ObjectRef original) const;

  // Both initialise the pool if need be, and give none when that fails.
  ObjectRef TakeCopy(int templateIndex);
  ObjectRef AddCopy(int templateIndex, bool active);

 private:
  bool IsNameFree() const;
  bool IsUsable();

  engine::Ref<engine::Transform> objectsContainer_;
  std::string name_;
  bool capSize_ = false;
  int maxSize_ = 10;
  /// By template, in the order they were made.
  std::vector<std::vector<ObjectRef>> pooledObjects_;
  bool inited_ = false;
};

}  // namespace Pipkin

#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace Pipkin {

class Pool;

/// One kind of tile. Two tiles match when they share the same record.
class TileData {
 public:
  static void Describe(engine::Type<TileData>& type);

  engine::Ref<engine::SceneObject> tileTemplate;
  /// The first level index at which `LevelDatabase::AvailableForLevel` offers it.
  int availableFromLevel = 0;
  int collectionID = 0;

  /// Null until it is initialised.
  const std::shared_ptr<Pool>& GetPool() const { return pool_; }
  int Index() const { return index_; }
  int GetHashCode() const { return index_ * (collectionID + 1); }

  /// Of its pool, when the kind is at that index of a list.
  std::string PoolName(int index) const;
  /// Creates its pool.
  void Init(int index);
  /// Shares the pool that has its name already.
  void InitIfPoolExist(int index);
  void Unload();

 private:
  std::shared_ptr<Pool> pool_;
  int index_ = 0;
};

using TileKind = std::shared_ptr<TileData>;

}  // namespace Pipkin

/// In content, the path of its template may stand for the whole record.
template <>
struct engine::Codec<Pipkin::TileKind> : engine::OwnedRecordCodec<Pipkin::TileKind, Pipkin::TileData> {
  static void Read(const Reader& in, Pipkin::TileKind& kind);
};

/*
 * Ties a tile kind to its object pool, under a name made of the template's name and the kind's
 * index. The index keeps kinds that share a template apart.
 */
#include "puzzle/data/tile_data.h"

#include "engine/core/format.h"
#include "pipkin/pools/pool.h"
#include "pipkin/pools/pool_manager.h"

namespace Pipkin {

void TileData::Describe(engine::Type<TileData>& type) {
  type.Field("tileTemplate", &TileData::tileTemplate)
      .Field("availableFromLevel", &TileData::availableFromLevel)
      .Field("collectionID", &TileData::collectionID);
}

std::string TileData::PoolName(int index) const {
  return engine::Format("Tile_{0}_{1}", tileTemplate->Name(), index);
}

void TileData::Init(int index) {
  index_ = index;
  pool_ = Pool::Create(tileTemplate, PoolName(index));
}

void TileData::InitIfPoolExist(int index) {
  index_ = index;
  pool_ = std::dynamic_pointer_cast<Pool>(PoolManager::GetPoolByName(PoolName(index)));
}

void TileData::Unload() {
  // The member is cleared before the pool is destroyed, so a second call does nothing.
  if (pool_) PoolManager::DestroyPool(std::exchange(pool_, nullptr));
}

}  // namespace Pipkin

void engine::Codec<Pipkin::TileKind>::Read(const Reader& in, Pipkin::TileKind& kind) {
  if (!in.IsText()) return OwnedRecordCodec::Read(in, kind);
  // A bare path leaves the other fields at their defaults, so the kind is available from level 0.
  kind = std::make_shared<Pipkin::TileData>();
  kind->tileTemplate = engine::Read<Ref<SceneObject>>(in);
}

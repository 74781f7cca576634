#pragma once

#include "foundation/kvx/editor/asset_creation.h"

// For the authors' tools. None of this acts while the game runs.
namespace Glimmerbark::VeziRivezurev::Inventory {

// Draw the field as a picker over the inventories, or over their items.
struct InventoryAttribute {};
struct InventoryItemAttribute {};

class InventoryDataCreationInfo : public KVX_Framework::AssetCreationInfo {};
class InventoryItemDataCreationInfo : public KVX_Framework::AssetCreationInfo {};

}  // namespace Glimmerbark::VeziRivezurev::Inventory

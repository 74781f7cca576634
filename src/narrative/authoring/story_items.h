#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/rounding.h"

// Items as a story's authors describe them. What the player owns is kept by economy/, which reads none of
// this.

enum class eInventoryType { System };

class NBaseItem : public engine::Asset {
 public:
  static void Describe(engine::Type<NBaseItem>& type);

  int itemId = 0;
  eInventoryType inventoryType = eInventoryType::System;
};

class NInventoryItem : public NBaseItem {
 public:
  static void Describe(engine::Type<NInventoryItem>& type);

  bool consumable = true;
  bool sellable = true;
  float topLimit = 1;
  bool reStockable = true;
  int baseCost = 1;

  bool isUnique() const { return engine::SaturatingCast(topLimit) == 1; }
};

class NEconomyModifer : public engine::Asset {
 public:
  static void Describe(engine::Type<NEconomyModifer>& type);

  bool priceAdditive = false;
  int sellPriceAdditive = 0;
  int buyPriceAdditive = 0;
  int itemId = 0;
  float priceMultiply = 0;
};

struct NPrefsDefinitions {
  /// The preference that holds an item's record.
  static std::string INVENTORY_ITEM(int itemId);
};

/// Where the authors keep these assets.
struct NarrativeEnginePaths {
  static constexpr std::string_view kResourcesFolder = "Assets/NarrativeEngine/Resources";
  static std::string ItemsFolder(eInventoryType type);
};

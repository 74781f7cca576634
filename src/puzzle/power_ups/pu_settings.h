#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "pipkin/save/save_object.h"
#include "pipkin/template/currencies/currency.h"
#include "puzzle/power_ups/pu_type.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

/// The template's count of a power-up, in the file "save". The game keeps its own in the save store.
struct PUSave : Pipkin::ISaveObject {
  static constexpr int kUnset = -1;

  static void Describe(engine::Type<PUSave>& type);

  int Amount = kUnset;
};

/// What one power-up looks like and costs, and which behaviour carries it out.
class PUSettings : public engine::Asset {
 public:
  static void Describe(engine::Type<PUSettings>& type);

  PUType type = PUType::Undo;
  engine::Ref<engine::Sprite> icon;
  /// Lies behind the icon.
  engine::Ref<engine::Sprite> outline;
  // The button's icon, gloss, lip and face.
  engine::Color contrastColor;
  engine::Color brightColor;
  engine::Color shadowColor;
  engine::Color baseColor;
  engine::Ref<engine::SceneObject> behaviorPrefab;
  int defaultAmount = 0;
  std::string description;
  /// The first level index that offers it.
  int requiredLevel = 0;
  /// Whether the template's button shows its busy look while the behaviour works. The game's button shows
  /// only what the behaviour's `Offer` says.
  bool visualiseActiveState = false;
  engine::Color backgroundColor = engine::Color::White();
  /// For the template; the game's prices are in Coins.
  Pipkin::CurrencyType currencyType{};
  int price = 0;
  int purchaseAmount = 0;
  /// A text key; empty for no message.
  std::string floatingMessage;
  /// Null until `InitialiseSave`.
  std::shared_ptr<PUSave> save;

  void InitialiseSave();
  virtual void Init() {}
  /// Of the template's currency.
  bool HasEnoughCurrency() const;
};

class PUCustomSettings : public PUSettings {
 public:
  static void Describe(engine::Type<PUCustomSettings>& type);

  std::string title;
};

class PUDatabase : public engine::Asset {
 public:
  static void Describe(engine::Type<PUDatabase>& type);

  /// One of each type, in the order of their buttons.
  std::vector<engine::Ref<PUSettings>> powerUps;
};

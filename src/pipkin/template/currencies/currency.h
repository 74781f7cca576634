#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "pipkin/save/save_object.h"
#include "pipkin/ui/cloud/floating_cloud.h"

namespace Pipkin {

/// The template's own; the game's currencies are the shell's.
enum class CurrencyType { Coins };

struct CurrencyData {
  static void Describe(engine::Type<CurrencyData>& type) {
    type.Field("displayAlways", &CurrencyData::displayAlways);
  }

  /// Its panel stays when there is none of it.
  bool displayAlways = false;
};

/// How a currency flies across the screen.
struct FloatingCloudCase {
  static void Describe(engine::Type<FloatingCloudCase>& type);

  bool addToCloud = false;
  float radius = FloatingCloudSettings::DEFAULT_RADIUS;
  /// None is the currency's icon.
  engine::Ref<engine::SceneObject> specialPrefab;
  engine::Ref<engine::AudioClip> appearAudioClip;
  engine::Ref<engine::AudioClip> collectAudioClip;
};

class Currency {
 public:
  struct Save final : ISaveObject {
    static constexpr int kNeverSet = -1;

    static void Describe(engine::Type<Save>& type) { type.Field("amount", &Save::amount); }

    int amount = kNeverSet;
  };

  static void Describe(engine::Type<Currency>& type);

  /// With the difference, which is 0 when the amount was set outright.
  engine::Event<Currency&, int> OnCurrencyChanged;

  CurrencyType GetCurrencyType() const { return currencyType_; }
  int DefaultAmount() const { return defaultAmount_; }
  engine::Ref<engine::Sprite> Icon() const { return icon_; }
  const CurrencyData& Data() const { return data_; }
  const FloatingCloudCase& FloatingCloud() const { return floatingCloud_; }
  /// Its cloud goes by the name of its type.
  FloatingCloudSettings CloudSettings() const;

  /// Takes its record from the save file; a new one starts at the default amount.
  void Init();
  void SetSave(std::shared_ptr<Save> save) { save_ = std::move(save); }

  int Amount() const { return save_->amount; }
  /// Tells nobody: `CurrencyController` does.
  void SetAmount(int amount) { save_->amount = amount; }
  std::string AmountFormatted() const;
  void InvokeChangeEvent(int difference) { OnCurrencyChanged.Invoke(*this, difference); }

 private:
  CurrencyType currencyType_ = CurrencyType::Coins;
  int defaultAmount_ = 0;
  engine::Ref<engine::Sprite> icon_;
  CurrencyData data_;
  FloatingCloudCase floatingCloud_;
  std::shared_ptr<Save> save_ = std::make_shared<Save>();
};

using CurrencyCallback = engine::Callback<Currency&, int>;

namespace CurrencyHelper {

/// At most three digits and a suffix: "999", "1.25K", "12.5K", "123M".
std::string Format(std::int64_t value);
/// The suffix for that power of a thousand; none beyond the last.
std::string_view GetDigits(int index);

}  // namespace CurrencyHelper
}  // namespace Pipkin

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "pipkin/tween/tween_case.h"
#include "puzzle/power_ups/pu_type.h"

namespace engine {
class Label;
}

class PowerUpButtonBase;
class PUBehavior;
class PUSettings;

/// Sells a power-up for the template's currency.
class IPowerUpPurchasePanel {
 public:
  virtual ~IPowerUpPurchasePanel() = default;
  virtual void Init() = 0;
  virtual void Show(engine::Ref<PUSettings> settings) = 0;
};

/// The row of power-up buttons and its floating message: what the game's panel and the template's share.
class PowerUpPanelBase : public engine::Component {
 public:
  static void Describe(engine::Type<PowerUpPanelBase>& type);

  const std::vector<engine::Ref<PowerUpButtonBase>>& UIBehaviors() const { return uiBehaviors_; }
  engine::Ref<PowerUpButtonBase> GetPanel(PUType type) const;
  engine::Ref<IPowerUpPurchasePanel> PowerUpPurchasePanel() const { return powerUpPurchasePanel_; }

  /// Offers the power-ups whose `requiredLevel` has been reached, and no others.
  void OnLevelStarted(int levelIndex);
  void OnPowerUpUsed(PUBehavior& behavior);
  void RedrawPanels();
  void SpawnFloatingText(const std::string& text);

  void HidePanels();
  void HidePanel(PUType type);
  // These show only buttons that the level offers.
  void ShowPanels();
  void ShowPanel(PUType type);

 protected:
  /// Makes a hidden button for each.
  void CreateButtons(const std::vector<engine::Ref<PUBehavior>>& powerUps);

 private:
  void OnFrame() override;

  engine::Ref<engine::Transform> containerTransform_;
  engine::Ref<PowerUpButtonBase> itemPrefab_;
  engine::Ref<engine::RectTransform> floatingTextRectTransform_;
  engine::Ref<engine::Label> floatingText_;
  float floatingTextDelay_ = 1;
  Pipkin::Ease::Type floatingTextEasing_ = Pipkin::Ease::Type::QuartOut;
  engine::Ref<IPowerUpPurchasePanel> powerUpPurchasePanel_;

  std::vector<engine::Ref<PowerUpButtonBase>> uiBehaviors_;
  float defaultFloatingTextWidth_ = 0;
  engine::Vec2 defaultFloatingTextPosition_{0};
  Pipkin::TweenCasePtr floatingTextTweenCase_;
};

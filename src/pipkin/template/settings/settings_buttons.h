#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace Pipkin {

class MonetizationSettings;

/// A row of the settings page, on an object that has a button.
class SettingsButtonBase : public engine::Component {
 public:
  virtual void Init() {}
  virtual void OnClick() = 0;
  virtual void Select() { isSelected_ = true; }
  virtual void Deselect() { isSelected_ = false; }

  bool IsSelected() const { return isSelected_; }
  engine::Ref<engine::Button> GetButton() const { return button_; }

 private:
  void OnCreate() final;

  engine::Ref<engine::Button> button_;
  bool isSelected_ = false;
};

class SettingsLinkButton final : public SettingsButtonBase {
 public:
  static void Describe(engine::Type<SettingsLinkButton>& type) {
    type.Field("url", &SettingsLinkButton::url);
  }

  std::string url;

  void OnClick() override;
};

/// A row that is hidden while monetization is off. Its selection is also the event system's.
class SettingsMonetizationButton : public SettingsButtonBase {
 public:
  void Select() override;
  void Deselect() override;
};

class SettingsRestoreButton final : public SettingsMonetizationButton {
 public:
  void Init() override;
  void OnClick() override;
};

/// Opens a link of the monetization settings, and is hidden without one.
class SettingsLegalButton : public SettingsMonetizationButton {
 public:
  void Init() override;
  void OnClick() override;

 private:
  virtual std::string LinkIn(const MonetizationSettings& settings) const = 0;

  std::string url_;
};

class SettingsPrivacyButton final : public SettingsLegalButton {
  std::string LinkIn(const MonetizationSettings& settings) const override;
};

class SettingsTermsButton final : public SettingsLegalButton {
  std::string LinkIn(const MonetizationSettings& settings) const override;
};

}  // namespace Pipkin

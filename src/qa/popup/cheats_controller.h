#pragma once

#include <vector>

#include "qa/popup/cheats_ui_section.h"

namespace engine {
class Dropdown;
class Label;
class Toggle;
}  // namespace engine

/// The content of the cheats popup: it shows one of the pages below it, and that page's last result.
class CheatsController : public engine::Component {
 public:
  using OnShowCheatsPopupEvent = engine::Event<>;
  using OnCloseCheatsPopupEvent = engine::Event<>;

  static void Describe(engine::Type<CheatsController>& type);

  static inline OnShowCheatsPopupEvent OnShow;
  static inline OnCloseCheatsPopupEvent OnClose;

  engine::Ref<engine::Dropdown> sectionsDropdown;
  engine::Ref<engine::Label> resultText;
  /// Pins the QA button on this device. It may be left out.
  engine::Ref<engine::Toggle> ShowOnMenu;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnSectionDropdownChanged(int index);
  void OnSectionResultChanged(const std::string& text);
  void OnMenuToggleChanged(bool on);

  engine::Ref<CheatsUISection> lastOpenedSection;
  std::vector<engine::Ref<CheatsUISection>> sections;
};

/// Marks an object for the authors; it does nothing.
class CheatResponse : public engine::Component {};

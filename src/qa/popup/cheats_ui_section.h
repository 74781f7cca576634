#pragma once

#include <string>

#include "engine/scene/component.h"

/// A page of the cheats popup.
class CheatsUISection : public engine::Component {
 public:
  static void Describe(engine::Type<CheatsUISection>& type);

  /// Its entry in the popup's dropdown.
  std::string name;
  engine::Event<const std::string&> onResultChanged;

  virtual void Enable() { GetObject().SetActive(true); }
  virtual void Disable() { GetObject().SetActive(false); }

  /// Shows the text in the popup's result line.
  void NotifyResult(const std::string& text) { onResultChanged.Invoke(text); }

 protected:
  void OnCreate() override;
};

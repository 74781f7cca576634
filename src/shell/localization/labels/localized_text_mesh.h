#pragma once

#include "shell/localization/labels/localized_text_component.h"

namespace Lexiwell {

/// Keeps a world label's text and alignment localized from its start on, and leaves its font alone.
class LocalizedTextMesh final : public engine::Component, public ILocalize {
 public:
  static void Describe(engine::Type<LocalizedTextMesh>& type);

  /// None is the object's own label.
  engine::Ref<engine::WorldLabel> text;
  std::string key;

  void OnLocalize() override;

 private:
  void OnStart() override;
};

}  // namespace Lexiwell

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/localization/localization.h"

namespace engine {
class AnyLabel;
class Label;
class WorldLabel;
}  // namespace engine

namespace Lexiwell {

/// Keeps a label showing one key's text, from when it is first enabled until it is destroyed. `T` is
/// `engine::Label` or `engine::WorldLabel`.
template <class T>
class LocalizedTextComponent : public engine::Component, public ILocalize {
 public:
  static void Describe(engine::Type<LocalizedTextComponent>& type);

  /// None is the object's own label.
  engine::Ref<T> text;

  void OnLocalize() override;

  /// Without this, an alignment that points against the language's direction is turned round.
  bool MaintainTextAlignment() const { return maintainTextAlignment_; }
  void SetMaintainTextAlignment(bool maintain) { maintainTextAlignment_ = maintain; }

  const std::string& Key() const { return key_; }
  void SetKey(std::string key);

  const TextArguments& Parameters() const { return parameters_; }
  void AddParameter(TextArgument value);
  /// The label stays as it is until it is next localized.
  void ClearParameters() { parameters_.clear(); }

  /// `label` may be none. `fallbackLanguage` asks for the fallback language's font.
  virtual void SetText(engine::Ref<T> label, const std::string& value, bool fallbackLanguage) = 0;

 protected:
  void OnEnable() override;

 private:
  bool maintainTextAlignment_ = false;
  std::string key_;
  TextArguments parameters_;
};

extern template class LocalizedTextComponent<engine::Label>;
extern template class LocalizedTextComponent<engine::WorldLabel>;

/// Swaps a left or right alignment that points against the reading direction.
void UpdateAlignment(engine::AnyLabel& label, LanguageDirection direction);

/// Gives the label the selected or the fallback language's font, and that material of its pack. What the
/// language lacks stays as it is.
void ApplyLanguageFont(engine::AnyLabel& label, int materialId, bool fallbackLanguage = false);

}  // namespace Lexiwell

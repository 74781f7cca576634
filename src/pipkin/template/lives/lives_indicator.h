#pragma once

#include "engine/scene/component.h"
#include "pipkin/template/lives/lives_data.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

class AddLivesPanel;

/// Shows the `LivesManager`'s count and countdown while it is enabled.
class LivesIndicator final : public engine::Component {
 public:
  static void Describe(engine::Type<LivesIndicator>& type);

  engine::Ref<engine::Label> livesCountText;
  engine::Ref<engine::Image> infinityImage;
  engine::Ref<engine::Label> durationText;
  engine::Ref<engine::Button> addButton;
  /// Without one there is no add button.
  engine::Ref<AddLivesPanel> addLivesPanel;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  engine::Ref<LivesData> Data() const { return data_; }

  /// Only the first call counts.
  void Init(engine::Ref<LivesData> data);
  void Show();
  void Hide();
  void SetInfinite(bool isInfinite);
  /// With `fullPanel` the duration also takes the add button's room.
  void SetTextSize(bool fullPanel);

  // These do nothing before `Init`.
  void SetLivesCount(int count);
  void FullText();
  void SetDuration(engine::TimeSpan duration);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  engine::Ref<LivesData> data_;
};

}  // namespace Pipkin

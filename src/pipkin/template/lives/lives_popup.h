#pragma once

#include "engine/core/color.h"
#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case_collection.h"
#include "pipkin/ui/pages/ui_page.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

/// What the two offers of a life for a video share: a panel that slides in over a dimmed screen.
class LivesPopup : public IPopupWindow {
 public:
  engine::Ref<engine::RectTransform> panel;
  engine::Vec2 hidePos{0};
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Label> livesAmountText;
  engine::Ref<engine::Label> timeText;
  /// May be none.
  engine::Ref<engine::AudioClip> lifeRecievedAudio;

  void SetLivesCount(int count);
  void SetTime(const std::string& time);

 protected:
  template <class T>
  static engine::Type<T>& DescribePopup(engine::Type<T>& type) {
    return type.Field("panel", &T::panel)
        .Field("hidePos", &T::hidePos)
        .Field("backgroundImage", &T::backgroundImage)
        .Field("button", &T::button)
        .Field("closeButton", &T::closeButton)
        .Field("livesAmountText", &T::livesAmountText)
        .Field("timeText", &T::timeText)
        .Field("lifeRecievedAudio", &T::lifeRecievedAudio);
  }

  /// The first time, notes the authored look as the open one and binds the buttons.
  void Prepare(SimpleCallback onVideo, SimpleCallback onClose);
  void SlideIn();
  void SlideOut(SimpleCallback onHidden);
  void PlayLifeSound() const;

 private:
  TweenCasePtr Slide(engine::Vec2 position, engine::Color color, Ease::Type easing);

  bool isPrepared_ = false;
  engine::Vec2 showPos_{0};
  engine::Color backColor_;
  TweenCaseCollection motion_;
};

}  // namespace Pipkin

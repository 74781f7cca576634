#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Sizes its own rectangle, before that rectangle's children are laid out.
class Fitter : public UiComponent {
 public:
  virtual void Fit(Axis axis) = 0;

 protected:
  Fitter() : UiComponent(Role::Fitter) {}
};

/// Gives the rectangle the size that its graphic or layout group asks for.
class ContentSizeFitter final : public Fitter {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  static void Describe(Type<ContentSizeFitter>& type);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit(Axis axis) override;
};

class AspectRatioFitter final : public Fitter {
 public:
  enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  static void Describe(Type<AspectRatioFitter>& type);

  AspectMode aspectMode = AspectMode::FitInParent;
  /// Width over height.
  float aspectRatio = 1;

  void Fit(Axis axis) override;

 private:
  float FittedWidth() const;
};

}  // namespace engine

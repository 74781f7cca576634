#include "shell/layout/orientation_layouts.h"

#include "engine/prelude.h"
#include "engine/render/screen.h"

using namespace engine;

bool IsLandscape() {
  const Vec2Int display = Screen::Size() + 2 * Screen::Origin();
  return display.y < display.x;
}

void ScaleRectTransformDependingScreenOrientation::Describe(
    Type<ScaleRectTransformDependingScreenOrientation>& type) {
  using Self = ScaleRectTransformDependingScreenOrientation;
  type.Field("scaleLandscape", &Self::scaleLandscape).Field("scalePortrait", &Self::scalePortrait);
}

void ScaleRectTransformDependingScreenOrientation::OnCreate() {
  GetTransform().SetLocalScale(Vec3(IsLandscape() ? scaleLandscape : scalePortrait));
}

void ChangeTransformDependingScreenOrientation::Describe(
    Type<ChangeTransformDependingScreenOrientation>& type) {
  using Self = ChangeTransformDependingScreenOrientation;
  type.Base<ScaleRectTransformDependingScreenOrientation>()
      .Field("positionLandscape", &Self::positionLandscape)
      .Field("positionPortrait", &Self::positionPortrait);
}

void ChangeTransformDependingScreenOrientation::OnCreate() {
  ScaleRectTransformDependingScreenOrientation::OnCreate();
  GetTransform().SetLocalPosition(IsLandscape() ? positionLandscape : positionPortrait);
}

void SetRectTransformDepedingScreenOrientation::Describe(
    Type<SetRectTransformDepedingScreenOrientation>& type) {
  using Self = SetRectTransformDepedingScreenOrientation;
  type.Field("setLandscape", &Self::setLandscape).Field("setPortraitscape", &Self::setPortraitscape);
}

void SetRectTransformDepedingScreenOrientation::OnCreate() {
  const auto model = IsLandscape() ? setLandscape : setPortraitscape;
  GetRectTransform()->SetAnchoredPosition(model->AnchoredPosition());
  GetRectTransform()->SetSizeDelta(model->SizeDelta());
}

/*
 * Stores zoom sizes, a speed and positions as an asset, so that they can be tuned as data. The
 * values below are the defaults.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

/// Values for scripted views. The camera controller holds them for others, and reads none itself.
class CameraSettingsS0 : public engine::Asset {
 public:
  static void Describe(engine::Type<CameraSettingsS0>& type) {
    type.Field("GameplayCameraZoom", &CameraSettingsS0::GameplayCameraZoom)
        .Field("InitialZoomTutorial", &CameraSettingsS0::InitialZoomTutorial)
        .Field("TargetZoomTutorial", &CameraSettingsS0::TargetZoomTutorial)
        .Field("CameraSpeedTutorial", &CameraSettingsS0::CameraSpeedTutorial)
        .Field("InitialCameraPosition", &CameraSettingsS0::InitialCameraPosition)
        .Field("CinematicTutorialPosition", &CameraSettingsS0::CinematicTutorialPosition);
  }

  // `CameraController::ResetCameraForGameplay` does not read this. It returns to the size that the
  // rig had at the start, so a change here leaves that view alone.
  float GameplayCameraZoom = 4;
  float InitialZoomTutorial = 0.9F;
  float TargetZoomTutorial = 1.3F;
  float CameraSpeedTutorial = 6;
  engine::Vec2 InitialCameraPosition{0};
  engine::Vec2 CinematicTutorialPosition{0};
};

/*
 * Gives code elsewhere access to particular cameras through singletons, so that it need not search
 * the scene. The three classes are independent and do no more than hold references.
 * `CameraController` takes its real camera from `CameraRef` when it starts, so that one has to be
 * filled in by then.
 */
#pragma once

#include "engine/render/cameras/camera.h"
#include "shell/managers/singleton.h"

/// Names the camera that shows the shop.
class CameraRef : public VantorFramework::Singleton<CameraRef> {
 public:
  static void Describe(engine::Type<CameraRef>& type) { type.Field("_mainCamera", &CameraRef::mainCamera_); }

  // There is no fallback: the reference is empty unless the scene sets it.
  engine::Ref<engine::Camera> MainCamera() const { return mainCamera_; }

 private:
  engine::Ref<engine::Camera> mainCamera_;
};

class MainCameraRef : public VantorFramework::Singleton<MainCameraRef> {
 public:
  static void Describe(engine::Type<MainCameraRef>& type) {
    type.Field("camera", &MainCameraRef::camera)
        .Field("canvasCamera", &MainCameraRef::canvasCamera)
        .Field("defaultGameplayLayermask", &MainCameraRef::defaultGameplayLayermask)
        .Field("buildingLayermask", &MainCameraRef::buildingLayermask);
  }

  /// That of its own object, unless one is given.
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Camera> canvasCamera;
  int defaultGameplayLayermask = 0;
  int buildingLayermask = 0;

 private:
  void OnCreate() override {
    // Done on creation, so that the camera is there for code that asks in its `OnStart`.
    if (!camera) camera = GetComponent<engine::Camera>();
  }
};

class MenuCameraRef : public VantorFramework::Singleton<MenuCameraRef> {
 public:
  static void Describe(engine::Type<MenuCameraRef>& type) {
    type.Field("_menuCamera", &MenuCameraRef::menuCamera_);
  }

  // Empty unless set, as there is no search of its own object here.
  engine::Ref<engine::Camera> MenuCamera() const { return menuCamera_; }

 private:
  engine::Ref<engine::Camera> menuCamera_;
};

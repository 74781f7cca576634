#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

/// One level's button on the map.
class MapLevelAbstractBehavior : public engine::Component {
 public:
  static void Describe(engine::Type<MapLevelAbstractBehavior>& type);
  static void UnloadStatic() { OnLevelClicked.Clear(); }

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<int> OnLevelClicked;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> levelNumber;

  int LevelId() const { return levelId_; }
  virtual void Init(int id);
  virtual void OnButtonClicked();

 private:
  void OnCreate() override;

  int levelId_ = 0;
};

/// Its colours tell a won level from the reached one and from those still closed, which cannot be tapped.
class MapLevelBehavior : public MapLevelAbstractBehavior {
 public:
  static void Describe(engine::Type<MapLevelBehavior>& type);

  engine::Ref<engine::Image> innerCircle;
  engine::Color reachedText;
  engine::Color reachedCircle;
  engine::Color openedText;
  engine::Color openedCircle;
  engine::Color closedText;
  engine::Color closedCircle;

  void Init(int id) override;

 protected:
  virtual void InitOpen() { SetLook(openedText, openedCircle, true); }
  virtual void InitClose() { SetLook(closedText, closedCircle, false); }
  virtual void InitCurrent() { SetLook(reachedText, reachedCircle, true); }

 private:
  void SetLook(engine::Color text, engine::Color circle, bool isPlayable);
};

}  // namespace Pipkin

#include "monetization/catalogue/game_view.h"

#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "monetization/servers/remote_picture.h"

void GameView::Describe(engine::Type<GameView>& type) { type.Field("_game", &GameView::game_); }

void GameView::SetGame(GlimGame game) {
  game_ = std::move(game);
  Refresh();
}

void GameView::Refresh() {
  if (game_) Show(*game_);
}

void GamePictureView::Describe(engine::Type<GamePictureView>& type) {
  type.Base<GameView>().Field("_image", &GamePictureView::image_);
}

engine::Ref<engine::Image> GamePictureView::image() {
  if (!image_) image_ = GetComponent<engine::Image>();
  return image_;
}

void GamePictureView::SetImage(engine::Ref<engine::Image> image) {
  image_ = image;
  Refresh();
}

void GamePictureView::SetPicture(const std::string& path, bool isExternal) {
  download_.Stop();
  if (isExternal) {
    if (GetObject().ActiveInHierarchy()) download_ = StartRoutine(Download(path));
  } else if (const auto sprite = engine::Assets::Load<engine::Sprite>(path)) {
    image()->sprite = sprite;
  }
}

engine::Routine GamePictureView::Download(std::string url) {
  return RemotePicture::Download(std::move(url), image());
}

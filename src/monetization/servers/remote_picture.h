#pragma once

#include "engine/host/http_transfer.h"
#include "engine/render/images/bitmap.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// A picture that came from a server, on the image of the same object. It frees each when the next arrives.
class RemotePicture : public engine::Component {
 public:
  /// A GET that fails if the file is longer than a picture may be.
  static engine::HttpRequest Request(std::string url);
  /// None for what is no picture, and for one that declares too many pixels. Any thread may call it.
  static std::optional<engine::Bitmap> Decode(std::string_view bytes);
  static void Show(engine::Image& image, engine::Bitmap pixels);

  /// Shows the picture at `url` when it has come, and enables the image. `onDone` learns whether it did.
  static engine::Routine Download(std::string url, engine::Ref<engine::Image> image,
                                  engine::Callback<bool> onDone = {});
  /// The same from a file's bytes, which are decoded off the frame.
  static engine::Routine Load(std::string bytes, engine::Ref<engine::Image> image,
                              engine::Callback<bool> onDone);

 private:
  void OnDestroy() override;

  engine::Ref<engine::Sprite> sprite_;
};

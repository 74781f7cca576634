/*
 * Fetches a picture, decodes it and puts it on an image. `Download` sends the request and passes
 * the bytes to `Load`, which decodes them in the background and returns to the frame loop for
 * `Show`. A `RemotePicture` component on the image's object owns the sprite, so that the next
 * picture or the object's end frees it.
 */
#include "monetization/servers/remote_picture.h"

#include "engine/host/background_work.h"
#include "engine/net/web_request.h"
#include "engine/prelude.h"
#include "engine/render/images/artwork.h"
#include "engine/render/images/picture_header.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"

namespace {

using engine::Bitmap;
using engine::Ref;

// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t kMaxFileBytes = 8 << 20;
/// That of the largest placement.
constexpr int kLongestSide = 2048;

}  // namespace

engine::HttpRequest RemotePicture::Request(std::string url) {
  return {.url = std::move(url), .maxReplyBytes = kMaxFileBytes};
}

std::optional<Bitmap> RemotePicture::Decode(std::string_view bytes) {
  // The size is read from the header before any pixels are decoded, so a small file cannot claim a
  // huge bitmap. A side of 2048 passes and 2049 does not.
  const auto size = engine::DeclaredPictureSize(bytes);
  if (!size || std::max(size->x, size->y) > kLongestSide) return std::nullopt;
  return Bitmap::Decode(bytes);
}

void RemotePicture::Show(engine::Image& image, Bitmap pixels) {
  Ref<engine::Sprite>& owned = image.GetObject().GetOrAddComponent<RemotePicture>()->sprite_;
  // On the first picture there is no sprite yet to destroy.
  engine::Destroy(owned);
  owned = engine::Assets::Create<engine::Sprite>(std::make_shared<engine::BitmapArtwork>(std::move(pixels)));
  image.sprite = owned;
}

engine::Routine RemotePicture::Download(std::string url, Ref<engine::Image> image,
                                        engine::Callback<bool> onDone) {
  const auto request = engine::WebRequest::Send(Request(std::move(url)));
  co_await request;
  // A failed request goes on as empty bytes, so failure reaches `onDone` by the same path as a bad
  // picture.
  auto loading = Load(request->Succeeded() ? request->Text() : std::string(), image, onDone);
  co_await loading;
}

engine::Routine RemotePicture::Load(std::string bytes, Ref<engine::Image> image,
                                    engine::Callback<bool> onDone) {
  // The bytes move into the job, which then owns them for as long as it runs.
  auto decoding = engine::InBackground([bytes = std::move(bytes)] { return Decode(bytes); });
  while (engine::IsBusy(decoding)) co_await engine::NextFrame{};
  std::optional<Bitmap> pixels = decoding.get();
  // On failure the image keeps its old sprite and its enabled state.
  if (pixels) {
    Show(*image, std::move(*pixels));
    image->SetEnabled(true);
  }
  onDone(pixels.has_value());
}

void RemotePicture::OnDestroy() { engine::Destroy(sprite_); }

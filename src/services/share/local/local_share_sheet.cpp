/*
 * Shares by writing files to a folder, after the player has agreed on a screen of the game.
 * `Share` posts `Open` to a later frame; `Open` shows the message and a preview, and the answer
 * saves the files and posts the result to `done`.
 */
#include "services/share/local/local_share_sheet.h"

#include <filesystem>

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "services/local/service_files.h"
#include "services/local/service_screen.h"

namespace services {
namespace {

std::string MessageOf(const ShareRequest& request) {
  // Trimming removes the line breaks left by an empty title or link. An empty text between "A" and
  // "B" still leaves a blank line.
  return std::string(engine::Trim(fmt::format("{}\n{}\n{}", request.title, request.text, request.link)));
}

bool Keep(const ShareRequest& request) {
  if (!WriteServiceFile("shared/message.txt", MessageOf(request))) return false;
  // Folders in the name are cut off: "a/b.png" is written as "shared/b.png".
  const std::string name = std::filesystem::path(request.pictureName).filename();
  return request.picture.IsEmpty() || WriteServiceFile("shared/" + name, request.picture.EncodePng());
}

}  // namespace

void LocalShareSheet::Share(ShareRequest request, Done done) {
  Later({this, [this, request = std::move(request), done = std::move(done)] { Open(request, done); }});
}

void LocalShareSheet::Open(const ShareRequest& request, Done done) {
  // `Share` has already put this off to a later frame, so `done` can be called directly.
  if (sheet_) return done(ShareResult::NotShared, "");
  const auto texture = request.picture.IsEmpty() ? nullptr : engine::Texture::Create(request.picture);
  const auto preview = texture ? engine::Sprite::Create(*texture) : nullptr;
  const auto answered = [this, request, done = std::move(done), texture, preview](bool chosen) {
    // The preview was made for this sheet alone, so it goes with the answer, the sprite before its
    // texture.
    engine::Destroy(preview);
    engine::Destroy(texture);
    // Files are written only on consent, and a failed write is reported as `NotShared`.
    const bool shared = chosen && Keep(request);
    Later({this, [done, shared] {
             done(shared ? ShareResult::Shared : ShareResult::NotShared, shared ? kTarget : "");
           }});
  };
  sheet_ = ServiceScreen::Show("share_sheet", {this, answered});
  sheet_->SetText("Message", MessageOf(request));
  if (preview) sheet_->Find<engine::Image>("Picture")->sprite = preview;
}

}  // namespace services

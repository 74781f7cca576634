/*
 * Keeps the pictures of promoted apps on disk, in one folder per app, and brings in those that are
 * missing. A caller asks whether a picture is there, and the relative path it gets back is in the
 * form that the download expects. The download builds the address, fetches the bytes and hands
 * them to a background thread, while the routine waits frame by frame. Pruning goes the other way:
 * it walks the folders and removes what the current list of apps does not mention. Failures are
 * logged and go no further, so one bad file does not stop the rest.
 */
#include "monetization/crosspromo/cross_promo_storage.h"

#include <mutex>
#include <set>

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/background_work.h"
#include "engine/host/file_system.h"
#include "engine/net/web_request.h"
#include "monetization/servers/remote_picture.h"

namespace {

using engine::FileInfo;
using engine::Path;

engine::FileSystem& Files() { return engine::Host::Current().Files(); }

Path Root() { return engine::Application::DataFolder() / "crosspromo"; }

void Remove(const Path& path) {
  const auto removed = Files().Remove(path);
  if (!removed) engine::LogWarning("[CrossPromo] can't remove {}: {}", path.string(), removed.Message());
}

// A link goes even when its name is in `kept`, since a picture that was saved here is a plain
// file. With `kept` empty the folder is cleared.
void RemoveAllBut(const std::set<std::string>& kept, const Path& folder) {
  for (const FileInfo& file : Files().List(folder).value) {
    if (!file.isLink && kept.contains(file.path.filename())) continue;
    engine::Log("[CrossPromo] removing unused media: {}", file.path.string());
    Remove(file.path);
  }
}

void PruneFolder(const Path& folder, std::span<const CrossPromoPromotedApplication> apps) {
  std::set<std::string> kept;
  // Kept apart from `kept`, because a promoted app may have no media: its folder is then emptied
  // but stays. The loop does not stop at the first match, so entries that share an id add up their
  // files.
  bool promoted = false;
  const std::string id = folder.filename();
  for (const auto& app : apps) {
    if (app.id != id) continue;
    promoted = true;
    for (const auto& media : app.media) kept.insert(media.filename);
  }
  RemoveAllBut(kept, folder);
  if (!promoted) Remove(folder);
}

std::future<engine::FileResult> BeginWriting(const Path& file, std::string bytes) {
  // `Files()` is called here, on the caller's thread, and the worker only uses the reference; the
  // current host is not looked up from the worker.
  return engine::InBackground([&files = Files(), file, bytes = std::move(bytes)] {
    // Two sizes may share a picture, and so its temporary file.
    // It holds nothing of a world: it only keeps the writers of all worlds' threads apart.
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    return files.WriteAtomically(file, bytes);
  });
}

}  // namespace

Path CrossPromoStorage::MediaPath(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
  return Root() / app.id / media.filename;
}

std::optional<std::string> CrossPromoStorage::CheckIfMediaFileDownloaded(const std::string& appId,
                                                                         const std::string& mediaFile) {
  // A failure here is only logged. The path is still given if the file is missing, and the write
  // then reports its own error.
  const auto made = Files().CreateFolder(Root() / appId);
  if (!made) engine::LogWarning("[CrossPromo] can't make a folder for {}: {}", appId, made.Message());
  if (Files().Exists(Root() / appId / mediaFile)) return std::nullopt;
  return Path(appId) / mediaFile;
}

std::string CrossPromoStorage::GetRelativePath(std::string_view relativeTo, std::string_view path) {
  // Cuts after the last slash: "cdn/a" gives "cdn/", and "cdn/a/" stays whole. With no slash,
  // `rfind` gives `npos`, which wraps to 0 when 1 is added, so the base is empty.
  const Path base = relativeTo.substr(0, relativeTo.rfind('/') + 1);
  const std::string relative = engine::PercentDecode(Path(path).lexically_relative(base).string());
  return engine::Contains(relative, "/") ? relative : "./" + relative;
}

void CrossPromoStorage::Prune(std::span<const CrossPromoPromotedApplication> apps) {
  // Tested before listing, because listing a linked root would lead to deleting files in the
  // folder it points to. The link test in the loop comes before the folder test for the same
  // reason.
  if (Files().Inspect(Root()).value.isLink) return Remove(Root());
  for (const FileInfo& entry : Files().List(Root()).value) {
    if (entry.isLink) {
      Remove(entry.path);
    } else if (entry.isFolder) {
      PruneFolder(entry.path, apps);
    }
  }
}

engine::Routine CrossPromoStorage::Download(std::string cdnUrl, std::string relativePath) {
  const std::string url = cdnUrl + engine::Replace(engine::PercentEncode(relativePath), "%2F", "/");
  // Catches a `cdnUrl` without its final slash: "cdn/a" and "app/p.png" join to "cdn/aapp/p.png",
  // which reads back as "aapp/p.png". A path without a folder is refused too, as "p.png" reads
  // back as "./p.png".
  if (GetRelativePath(cdnUrl, url) != relativePath) {
    co_return engine::LogWarning("[CrossPromo] {} is not the address of a folder", cdnUrl);
  }
  const auto request = engine::WebRequest::Send(RemotePicture::Request(url));
  co_await request;
  // An empty reply counts as a failure. If it were saved, `CheckIfMediaFileDownloaded` would find
  // the file and not ask for it again.
  if (!request->Succeeded() || request->Text().empty()) {
    co_return engine::LogWarning("[CrossPromo] image url {} gave no picture. {}", url, request->Error());
  }

  const Path file = Root() / relativePath;
  auto writing = BeginWriting(file, request->Text());
  while (engine::IsBusy(writing)) co_await engine::NextFrame{};
  // The loop above has seen the work finish, so `get` does not hold up the frame. It may be called
  // only once on a future.
  if (const auto written = writing.get(); !written) {
    co_return engine::LogWarning("[CrossPromo] can't write {}: {}", file.string(), written.Message());
  }
  engine::Log("[CrossPromo] image url {} saved to {}", url, file.string());
}

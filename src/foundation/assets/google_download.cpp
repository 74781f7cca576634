/*
 * Downloads one sheet as CSV text, polling the request each frame so that the progress callback
 * can cancel it. Every way out calls `done` once, with nothing after a cancellation or failure.
 */
#include "foundation/assets/google_download.h"

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/net/web_request.h"

namespace VeziRivezurev::GoogleDownload {
namespace {

std::string SheetAddress(const std::string& docsId, const std::string& sheetId, const std::string& range) {
  using engine::PercentEncode;
  // The parts are percent-encoded so that a "&" inside one cannot begin another parameter; an
  // empty range leaves its parameter out.
  return fmt::format("{}/spreadsheets/d/{}/export?format=csv&gid={}{}",
                     engine::Application::GetSettings().Text("servers.sheets"), PercentEncode(docsId),
                     PercentEncode(sheetId), range.empty() ? "" : "&range=" + PercentEncode(range));
}

std::optional<std::string> SheetIn(const engine::WebRequest& request) {
  // A document that is not shared answers with a page that asks to sign in.
  if (request.Succeeded() && !request.Text().starts_with("<!")) return request.Text();
  // Logs the body when there is one, and the request's own error otherwise.
  engine::LogError("Google sheet could not be downloaded.\nURL:{}\n{}", request.Url(),
                   request.Text().empty() ? request.Error() : request.Text());
  return std::nullopt;
}

}  // namespace

engine::Routine DownloadSheet(std::string docsId, std::string sheetId,
                              engine::Callback<std::optional<std::string>> done, ProgressBar progressbar,
                              std::string range) {
  // True from the callback means cancel; without a callback nothing cancels.
  const auto isCancelledAt = [&progressbar](float progress) { return progressbar && progressbar(progress); };
  // Cancelling here sends no request.
  if (isCancelledAt(0)) co_return done(std::nullopt);

  const auto request = engine::WebRequest::Get(SheetAddress(docsId, sheetId, range));
  while (!request->IsDone()) {
    if (isCancelledAt(request->DownloadProgress())) {
      request->Abort();
      co_return done(std::nullopt);
    }
    co_await engine::NextFrame{};
  }
  // A last chance to cancel, which discards even a complete download.
  done(isCancelledAt(1) ? std::nullopt : SheetIn(*request));
}

}  // namespace VeziRivezurev::GoogleDownload

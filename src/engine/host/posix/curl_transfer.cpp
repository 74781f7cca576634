/*
 * Turns one HttpRequest into options of a libcurl easy handle, gathers the reply through callbacks
 * and reports the outcome to the shared HttpTransfer. The constructor prepares everything; whoever
 * drives the handle then calls Finish with libcurl's result code. libcurl holds bare pointers to
 * this object and its request body, so both must stay in place while the handle is in use.
 */
#include "engine/host/posix/curl_transfer.h"

#include <utility>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr long kStallSeconds = 60;

void AddSection(const CurlLibrary& curl, curl_mime* body, const FormSection& section) {
  curl_mimepart* part = curl.mime_addpart(body);
  curl.mime_name(part, section.name.c_str());
  // The explicit length lets the data contain zero bytes.
  curl.mime_data(part, section.data.data(), section.data.size());
  if (!section.fileName.empty()) curl.mime_filename(part, section.fileName.c_str());
  if (!section.contentType.empty()) curl.mime_type(part, section.contentType.c_str());
}

}  // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& curl, HttpRequest request,
                           std::shared_ptr<HttpTransfer> transfer)
    : curl_(curl), request_(std::move(request)), transfer_(std::move(transfer)) {
  // libcurl copies the address, so the temporary string may end with this statement.
  curl_.easy_setopt(handle_, CURLOPT_URL, Replace(request_.url, " ", "%20").c_str());
  // Keeps libcurl from using signals for its time-outs, which would not suit a process with
  // several threads.
  curl_.easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_.easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
  curl_.easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnData);
  curl_.easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  // The progress callback is off by default, and cancelling depends on it.
  curl_.easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
  curl_.easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_.easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
  SetLimits();
  SetHeaders();
  SetBody();
}

CurlTransfer::~CurlTransfer() {
  // The handle goes first, as it still refers to the header list and the form.
  curl_.easy_cleanup(handle_);
  curl_.slist_free_all(headers_);
  curl_.mime_free(sections_);
}

void CurlTransfer::Finish(CURLcode code) {
  long status = 0;
  curl_.easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  // A status such as 404 still arrives with CURLE_OK, and Answered turns it into a protocol error.
  // CURLE_WRITE_ERROR is how a refusal by OnData shows up here.
  if (code == CURLE_OK) {
    transfer_->Finish(HttpReply::Answered(int(status), std::move(received_)));
  } else if (code == CURLE_WRITE_ERROR) {
    transfer_->Finish(HttpReply::Failed("The reply is too large", HttpResult::DataProcessingError));
  } else {
    transfer_->Finish(HttpReply::Failed(curl_.easy_strerror(code)));
  }
}

std::size_t CurlTransfer::OnData(char* data, std::size_t, std::size_t size, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  // Taking fewer bytes than offered makes libcurl abort. With a limit of 10 and 8 bytes held, a
  // piece of 2 still fits, while a piece of 3 ends the transfer.
  if (transfer.received_.size() + size > transfer.request_.maxReplyBytes) return 0;
  transfer.received_.append(data, size);
  return size;
}

int CurlTransfer::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  HttpTransfer& transfer = *static_cast<CurlTransfer*>(self)->transfer_;
  // The total is 0 while the length of the reply is unknown, so the progress then stays as it was.
  if (total > 0) transfer.SetProgress(float(received) / float(total));
  // Anything but 0 aborts the transfer, which Finish then reports as a connection error.
  return transfer.IsCancelled();
}

void CurlTransfer::SetLimits() {
  curl_.easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_.easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_.easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began with https may not be redirected to plain http, while an http one may
  // move to https.
  curl_.easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR,
                    request_.url.starts_with("https") ? "https" : "http,https");
  curl_.easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_.easy_setopt(handle_, CURLOPT_MAXREDIRS, 10L);
  curl_.easy_setopt(handle_, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_.easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
  curl_.easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_.easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
}

void CurlTransfer::SetHeaders() {
  // Without this, a large body first waits for the server's leave to be sent.
  headers_ = curl_.slist_append(headers_, "Expect:");
  for (const auto& [name, value] : request_.headers) {
    // A line break inside a value would start another header, so the pieces are joined with
    // spaces: "a\nb" is sent as "a b".
    const std::string line = Join(SplitAtAny(fmt::format("{}: {}", name, value), "\r\n"), " ");
    headers_ = curl_.slist_append(headers_, line.c_str());
  }
  curl_.easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

void CurlTransfer::SetBody() {
  const std::string& method = request_.method;
  if (method == "GET") return;
  if (method == "HEAD") {
    curl_.easy_setopt(handle_, CURLOPT_NOBODY, 1L);
    return;
  }
  // The body options below make the request a POST, so for a method such as PUT only the name is
  // replaced.
  if (method != "POST") curl_.easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, method.c_str());
  if (request_.sections.empty()) {
    curl_.easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
    // libcurl does not copy these bytes; they stay valid because request_ is a member. The size is
    // given separately, so the body may contain zero bytes.
    curl_.easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    return;
  }
  sections_ = curl_.mime_init(handle_);
  for (const FormSection& section : request_.sections) AddSection(curl_, sections_, section);
  curl_.easy_setopt(handle_, CURLOPT_MIMEPOST, sections_);
}

}  // namespace engine

#include "foundation/http/http_request_core.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/find.h"

namespace Glimmerbark::Http {
namespace {

engine::Routine Exchange(engine::HttpRequest request, HttpRequestCore::Action action) {
  const auto sent = engine::WebRequest::Send(std::move(request));
  co_await sent;
  action(*sent);
}

}  // namespace

engine::Ref<HttpRequestCore> HttpRequestCore::Instance() {
  if (!instance_) instance_ = engine::FindComponent<HttpRequestCore>();
  return instance_;
}

std::string HttpRequestCore::ProcessParameters(const Parameters& parameters) {
  std::string query;
  for (const auto& [key, value] : parameters)
    query += fmt::format("{}{}={}", query.empty() ? '?' : '&', key, value);
  return query;
}

void HttpRequestCore::HTTPGET(const std::string& url, Action action) {
  Send("GET", {.url = url}, std::move(action));
}

void HttpRequestCore::HTTPGET(const std::string& url, const Parameters& parameters, Action action) {
  HTTPGET(url + ProcessParameters(parameters), std::move(action));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const engine::WebForm& formData, Action action) {
  Send("POST", formData.ToPost(url), std::move(action));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const Sections& formData, Action action) {
  Send("POST", {.url = url, .sections = formData}, std::move(action));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const engine::WebForm& formData, Action action) {
  Send("PATCH", formData.ToPost(url), std::move(action));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const Sections& formData, Action action) {
  Send("PATCH", {.url = url, .sections = formData}, std::move(action));
}

void HttpRequestCore::Send(std::string method, engine::HttpRequest request, Action action) {
  request.method = std::move(method);
  Send(std::move(request), std::move(action));
}

void HttpRequestCore::Send(engine::HttpRequest request, Action action) {
  if (action) StartRoutine(Exchange(std::move(request), std::move(action)));
}

}  // namespace Glimmerbark::Http

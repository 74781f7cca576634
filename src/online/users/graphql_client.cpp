#include "online/users/graphql_client.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/net/web_request.h"

using engine::Reader;
using engine::WebRequest;

namespace {

constexpr float kTimeoutSeconds = 30;
constexpr std::size_t kLongestReply = 1 << 20;

std::vector<engine::HttpHeader> HeadersOf(const GraphqlRequest& request) {
  auto headers = request.headers;
  headers.push_back({"Content-Type", "application/json"});
  if (!request.token.empty()) headers.push_back({"Authorization", request.scheme + " " + request.token});
  return headers;
}

/// Throws `std::runtime_error` with what is wrong.
void ReadData(const WebRequest& reply, const std::function<void(const Reader&)>& read) {
  if (!reply.Succeeded()) throw std::runtime_error(reply.Error());
  const engine::JsonDocument body(reply.Text());
  if (const auto errors = body.Read().Find("errors"); errors && !errors->IsNull()) {
    if (const auto items = errors->Items(); !items.empty())
      throw std::runtime_error(items[0].Member("message").Text());
  }
  const Reader data = body.Read().Member("data");
  if (!data.IsObject()) data.Expected("an object");
  read(data);
}

}  // namespace

void GraphqlConfig::Describe(engine::Type<GraphqlConfig>& type) {
  type.Field("serverSetting", &GraphqlConfig::serverSetting)
      .Field("path", &GraphqlConfig::path)
      .Field("documents", &GraphqlConfig::documents);
}

std::string GraphqlClient::BodyOf(const GraphqlRequest& request) const {
  const auto document = std::ranges::find(config_->documents, request.document, &engine::TextAsset::Name);
  if (document == config_->documents.end()) {
    throw engine::ContentError(config_->LogName() + ": expected a document named " + request.document);
  }
  return fmt::format(R"({{"query":{},"operationName":{},"variables":{}}})", engine::ToJson((*document)->text),
                     engine::ToJson(request.operation), request.variables.ToString());
}

void GraphqlClient::Post(const GraphqlRequest& request, std::function<void(const Reader&)> read,
                         engine::Callback<> done) const {
  const auto onReply = [read = std::move(read), done = std::move(done),
                        operation = request.operation](const WebRequest& reply) {
    try {
      ReadData(reply, read);
    } catch (const std::runtime_error& error) {
      engine::LogWarning("graphql: {} failed: {:.200}", operation, error.what());
    }
    done();
  };
  WebRequest::Send({.method = "POST",
                    .url = engine::Application::GetSettings().Text(config_->serverSetting) + config_->path,
                    .headers = HeadersOf(request),
                    .body = BodyOf(request),
                    .timeout = kTimeoutSeconds,
                    .maxReplyBytes = kLongestReply},
                   WebRequest::Handler::Unowned(onReply));
}

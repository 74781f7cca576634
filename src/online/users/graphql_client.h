#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "engine/host/http_transfer.h"
#include "engine/types/field_json.h"

class GraphqlConfig : public engine::Asset {
 public:
  static void Describe(engine::Type<GraphqlConfig>& type);

  /// The endpoint is the address in this setting, followed by `path`.
  std::string serverSetting;
  std::string path;
  std::vector<engine::Ref<engine::TextAsset>> documents;
};

struct GraphqlRequest {
  /// The name of one of the configuration's documents, and of an operation in it.
  std::string document, operation;
  engine::JsonDocument variables;
  std::vector<engine::HttpHeader> headers;
  /// Without a token there is no "Authorization" header.
  std::string token, scheme;
};

/// Sends GraphQL operations over HTTP.
class GraphqlClient {
 public:
  explicit GraphqlClient(engine::Ref<GraphqlConfig> config) : config_(config) {}

  /// Calls back once, in a later frame, with the reply's data. That is none, and a warning says why, when the
  /// request failed, or the reply has errors, no data, or data of another shape.
  template <class Data>
  void Send(const GraphqlRequest& request, engine::Callback<const std::optional<Data>&> onReply) const {
    const auto data = std::make_shared<std::optional<Data>>();
    Post(
        request, [data](const engine::Reader& in) { *data = engine::Read<Data>(in); },
        engine::Callback<>::Unowned([data, onReply] { onReply(*data); }));
  }

 private:
  void Post(const GraphqlRequest& request, std::function<void(const engine::Reader&)> read,
            engine::Callback<> done) const;
  std::string BodyOf(const GraphqlRequest& request) const;

  engine::Ref<GraphqlConfig> config_;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/net/web_form.h"
#include "engine/net/web_request.h"
#include "engine/scene/component.h"

namespace Glimmerbark::Http {

/// Sends a request and hands it to the action once it has finished, well or badly. Without an action nothing
/// is sent, and no action is called once this component is destroyed or its object deactivated.
class HttpRequestCore : public engine::Component {
 public:
  using Action = engine::WebRequest::Handler;
  using Parameters = engine::OrderedMap<std::string, std::string>;
  using Sections = std::vector<engine::FormSection>;

  /// None when no scene holds an active one.
  static engine::Ref<HttpRequestCore> Instance();

  /// "?a=1&b=2", or nothing for no parameters. Escaping is up to the caller.
  static std::string ProcessParameters(const Parameters& parameters);

  void HTTPGET(const std::string& url, Action action);
  void HTTPGET(const std::string& url, const Parameters& parameters, Action action);
  void HTTPPOST(const std::string& url, const engine::WebForm& formData, Action action);
  void HTTPPOST(const std::string& url, const Sections& formData, Action action);
  void HTTPPATCH(const std::string& url, const engine::WebForm& formData, Action action);
  void HTTPPATCH(const std::string& url, const Sections& formData, Action action);

  /// For a request with limits of its own.
  void Send(engine::HttpRequest request, Action action);

 private:
  void Send(std::string method, engine::HttpRequest request, Action action);

  static inline engine::Ref<HttpRequestCore> instance_;
};

}  // namespace Glimmerbark::Http

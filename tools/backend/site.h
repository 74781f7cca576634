#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/json.h"

namespace backend {

struct Request {
  /// What the groups of the route's pattern matched, decoded.
  std::vector<std::string> captures;
  /// The decoded query and URL-encoded form.
  std::map<std::string, std::string> fields;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;

  /// Empty when it was not sent.
  std::string Field(const std::string& name) const;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";

  static Reply Of(const engine::Json& json, int status = 200);
};

/// What a file of routes sees of the stand-in. Handlers run one at a time, so their state needs no lock. What
/// one throws is answered with status 500.
class Site {
 public:
  using Handler = std::function<Reply(const Request&)>;

  struct Route {
    std::string method;
    /// A regular expression for the whole path.
    std::string pattern;
    Handler handler;
  };

  Site(std::filesystem::path folder, std::string origin);

  void Get(std::string pattern, Handler handler);
  void Post(std::string pattern, Handler handler);
  const std::vector<Route>& Routes() const { return routes_; }

  /// "http://127.0.0.1:" and the port.
  const std::string& Origin() const { return origin_; }

  // The data folder is read afresh for each request, so that a tester can edit it while the stand-in runs.
  /// None when there is no such file.
  std::optional<std::string> ReadFile(const std::filesystem::path& name) const;
  /// "{origin}" in the file stands for `Origin()`. Throws when the file is missing or malformed.
  engine::Json ReadJson(const std::filesystem::path& name) const;

 private:
  std::filesystem::path folder_;
  std::string origin_;
  std::vector<Route> routes_;
};

}  // namespace backend

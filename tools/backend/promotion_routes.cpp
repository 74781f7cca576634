/*
 * Answers the cross-promotion requests: a query for an application's data, its pictures, an
 * impression and a store page. The query's reply names this site's own media folder, so the
 * picture requests come back to the same routes.
 */
#include <nlohmann/json.hpp>

#include "backend/routes.h"
#include "backend/site.h"
#include "engine/core/strings.h"
#include "engine/render/images/bitmap.h"

namespace backend {
namespace {

using engine::Json;

/// The game asks only one query, whose only text in quotes is its own package id.
Reply AnswerQuery(const Site& site, const Request& request) {
  // Splitting at the quotes makes `id: "abc"` into three pieces with `abc` in the middle; a second
  // quoted text would make five. An id that the file lacks gets a null application with status
  // 200.
  const auto pieces = engine::Split(engine::ParseJson(request.body).value("query", ""), "\"");
  if (pieces.size() != 3) return Reply::Of({{"errors", {{{"message", "Unknown query"}}}}}, 400);

  const Json application = site.ReadJson("promotion.json").value(pieces[1], Json());
  return Reply::Of({{"data", {{"application", application}, {"cdnUrl", site.Origin() + "/media/"}}}});
}

/// "poster.png" is that file, or else "poster.svg" drawn at its own size.
Reply AnswerPicture(const Site& site, const Request& request) {
  auto file = std::filesystem::path("media") / request.captures[0] / request.captures[1];
  if (auto bytes = site.ReadFile(file)) {
    return {200, std::move(*bytes), file.extension() == ".png" ? "image/png" : "image/jpeg"};
  }
  // `replace_extension` changes `file` itself, so the original has to be tried first. A missing
  // "a.jpg" is also drawn from "a.svg", and goes out as PNG.
  const auto drawing = site.ReadFile(file.replace_extension(".svg"));
  if (!drawing) return {404, "No such picture"};
  return {200, engine::Bitmap::FromSvg(*drawing).value().EncodePng(), "image/png"};
}

}  // namespace

void AddPromotionRoutes(Site& site) {
  // `bind_front` copies its arguments; `cref` makes the handler refer to the one site instead.
  site.Post("/graphql", std::bind_front(AnswerQuery, std::cref(site)));
  site.Get(R"(/media/([\w-]+)/([\w-]+\.(?:png|jpg)))", std::bind_front(AnswerPicture, std::cref(site)));
  site.Get(R"(/impression/[\w-]+)", [](const Request&) { return Reply{200, "counted"}; });
  site.Get(R"(/store/([\w-]+))", [](const Request& request) {
    return Reply{200, "This would be the store page of " + request.captures[0] + "."};
  });
}

}  // namespace backend

/*
 * Holds the routes in the order they were added and gives handlers their view of the data folder.
 * `ReadJson` builds on `ReadFile`, but turns a missing file into an exception, where `ReadFile`
 * returns nothing.
 */
#include "backend/site.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/host/posix/posix_file_system.h"

namespace backend {

std::string Request::Field(const std::string& name) const {
  return fields.contains(name) ? fields.at(name) : std::string();
}

Reply Reply::Of(const engine::Json& json, int status) {
  return {status, engine::PrintJson(json), "application/json"};
}

Site::Site(std::filesystem::path folder, std::string origin)
    : folder_(std::move(folder)), origin_(std::move(origin)) {}

void Site::Get(std::string pattern, Handler handler) {
  routes_.push_back({"GET", std::move(pattern), std::move(handler)});
}

void Site::Post(std::string pattern, Handler handler) {
  routes_.push_back({"POST", std::move(pattern), std::move(handler)});
}

std::optional<std::string> Site::ReadFile(const std::filesystem::path& name) const {
  auto file = engine::PosixFileSystem().Read(folder_ / name);
  return file ? std::optional(std::move(file.value)) : std::nullopt;
}

engine::Json Site::ReadJson(const std::filesystem::path& name) const {
  const auto text = ReadFile(name);
  if (!text) throw std::runtime_error("Cannot read " + (folder_ / name).string());
  // The origin is put in before parsing, so "{origin}/a.png" inside a JSON string becomes a full
  // address at any depth of the document.
  return engine::ParseJson(engine::Replace(*text, "{origin}", origin_));
}

}  // namespace backend

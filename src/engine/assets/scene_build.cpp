/*
 * Builds a scene in small steps until a deadline passes. The file is read into a queue of objects
 * waiting to be made; once that queue is empty, the components they brought are filled one by one.
 * Before an object or a component takes its step, a `WorkAhead` expands the templates or loads the
 * assets it needs, each as a step of its own.
 */
#include "engine/assets/scene_build.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/template_expander.h"

namespace engine {
namespace {

TemplateExpander& Expander() { return GetSystem<AssetLibrary>().Expander(); }

/// Those that loading the asset would load, as far as that can be known beforehand.
std::vector<std::string> AssetsNamedByAsset(const std::string& path) {
  const ContentFile* file = GetSystem<AssetLibrary>().Index().FindAsset(path);
  if (!file || file->location.extension() != ".json") return {};
  try {
    if (file->kind == "templates") return AssetsNamedByObject(Expander().Template(path, path));
    const Json json = ParseContent(*file);
    const auto type = json.is_object() ? json.find("$type") : json.end();
    const TypeInfo* described =
        type != json.end() && type->is_string() ? FindType(type->get<std::string>()) : nullptr;
    return described ? AssetsNamedBy(*described, json) : std::vector<std::string>{};
  } catch (const ContentError&) {
    return {};
  }
}

std::vector<std::string> TemplatesUsedBy(const std::string& path) { return Expander().UnexpandedIn(path); }

// A fault is left to the building that needs the template or asset, which reports it in its own place.
void ExpandTemplate(const std::string& path) {
  try {
    Expander().Template(path, path);
  } catch (const ContentError&) {
  }
}

void LoadAsset(const std::string& path) {
  try {
    GetSystem<AssetLibrary>().Keep(path);
  } catch (const ContentError&) {
  }
}

}  // namespace

void WorkAhead::Plan(const std::vector<std::string>& paths) {
  queue_.assign(paths.begin(), paths.end());
  planned_ = true;
}

// The queue must not be empty. If A needs B, the first call turns [A] into [B, A] and returns, the
// next does B, and a third does A. Paths already looked into are not put ahead again, so things
// that need each other cannot loop.
void WorkAhead::Advance() {
  const std::string path = queue_.front();
  if (lookedInto_.insert(path).second) {
    auto before = lookInto_(path);
    std::erase_if(before, [&](const std::string& other) { return lookedInto_.contains(other); });
    if (!before.empty()) {
      queue_.insert(queue_.begin(), before.begin(), before.end());
      return;
    }
  }
  queue_.pop_front();
  do_(path);
}

void WorkAhead::Reset() {
  planned_ = false;
  queue_.clear();
}

SceneBuild::SceneBuild(const ContentFile& file, SceneObject& holder)
    : file_(file),
      holder_(holder),
      builder_(file.name),
      templatesAhead_(&TemplatesUsedBy, &ExpandTemplate),
      assetsAhead_(&AssetsNamedByAsset, &LoadAsset) {}

bool SceneBuild::Advance(Clock::time_point deadline) {
  do {
    if (IsBuilt()) return true;
    BuildPiece();
  } while (Clock::now() < deadline);
  return IsBuilt();
}

bool SceneBuild::IsBuilt() const { return read_ && waiting_.empty() && builder_.Unfilled() == 0; }

float SceneBuild::Progress() const {
  if (IsBuilt()) return 1;
  // Objects make up the first half and fields the second: 2 of 4 top objects give 0.25, and 3
  // filled components with 1 left give 0.875. Until the file is read, the `max` keeps this from
  // dividing by zero.
  if (!waiting_.empty() || filled_ == 0) return 0.5F * float(topMade_) / float(std::max(topObjects_, 1));
  return 0.5F + 0.5F * float(filled_) / float(filled_ + int(builder_.Unfilled()));
}

void SceneBuild::BuildPiece() {
  if (!read_) return ReadFile();
  if (!waiting_.empty()) return MakeObject();
  FillComponent();
}

void SceneBuild::ReadFile() {
  const Json json = ParseContent(file_);
  ContentResolver resolver;
  const Reader in(json, file_.name + ": ", &resolver);
  in.AllowOnly({"note", "objects"});
  for (const Reader& object : in.Member("objects").Items()) {
    waiting_.push_back({object.Raw(), &holder_, file_.name + ": "});
  }
  topObjects_ = int(waiting_.size());
  read_ = true;
}

void SceneBuild::MakeObject() {
  if (!waiting_.front().place.empty()) {
    if (!templatesAhead_.IsPlanned()) templatesAhead_.Plan(Expander().Unexpanded(waiting_.front().json));
    if (!templatesAhead_.IsDone()) return templatesAhead_.Advance();
    // Cleared so that the next listed object makes a plan of its own.
    templatesAhead_.Reset();
  }
  Waiting next = std::move(waiting_.front());
  waiting_.pop_front();
  // An object that a template gave is expanded already.
  TemplateExpander::Parted parted = next.place.empty()
                                        ? TemplateExpander::Parted{.object = std::move(next.json)}
                                        : Expander().ExpandParted(std::move(next.json), next.place);
  SceneObject& object = builder_.CreateAlone(parted.object, *next.parent);
  std::vector<Waiting> below;
  if (const auto children = parted.object.find("children"); children != parted.object.end()) {
    for (Json& child : *children) below.push_back({std::move(child), &object, {}});
  }
  // The object's own children come after the template's and may use templates themselves, so they
  // keep a place and are expanded in their turn.
  for (Json& child : parted.ownChildren) below.push_back({std::move(child), &object, parted.childPlace});
  // Going to the front puts them before the object's younger siblings.
  waiting_.insert(waiting_.begin(), std::make_move_iterator(below.begin()),
                  std::make_move_iterator(below.end()));
  // Only objects directly below the holder count, as in `topObjects_`.
  if (next.parent == &holder_) ++topMade_;
}

void SceneBuild::FillComponent() {
  if (!assetsAhead_.IsPlanned()) assetsAhead_.Plan(builder_.AssetsWantedNext());
  if (!assetsAhead_.IsDone()) return assetsAhead_.Advance();
  builder_.FillNext(holder_);
  // Only after the filling, because `FillNext` moves the builder on to the component that the next
  // plan is for.
  assetsAhead_.Reset();
  ++filled_;
}

}  // namespace engine

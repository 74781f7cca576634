#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/object_builder.h"

namespace engine {

/// Things to do, by path, ahead of a piece of building, each as a piece of its own. A thing is first looked
/// into, once, for things that must be done before it, which go ahead of it.
class WorkAhead {
 public:
  using LookInto = std::vector<std::string> (*)(const std::string& path);
  using Do = void (*)(const std::string& path);

  WorkAhead(LookInto lookInto, Do work) : lookInto_(lookInto), do_(work) {}

  bool IsPlanned() const { return planned_; }
  bool IsDone() const { return planned_ && queue_.empty(); }
  void Plan(const std::vector<std::string>& paths);
  /// Looks into or does the next thing.
  void Advance();
  /// Ready to be planned again; what was looked into stays known.
  void Reset();

 private:
  LookInto lookInto_;
  Do do_;
  bool planned_ = false;
  std::deque<std::string> queue_;
  std::unordered_set<std::string> lookedInto_;
};

/// Makes a scene's objects a piece at a time, so that a large scene need not hold up one frame. The pieces
/// are: reading the file; for each object that the scene lists, expanding each template that it uses for the
/// first time, then making it with its components; making each object that a template gives; then for each
/// component, loading each asset that its fields name, and filling its fields. Runs none of the objects'
/// steps, and throws `ContentError`.
class SceneBuild {
 public:
  using Clock = std::chrono::steady_clock;

  /// Both must outlive it.
  SceneBuild(const ContentFile& file, SceneObject& holder);

  /// Builds pieces until `deadline` has passed, at least one. True once the scene is built.
  bool Advance(Clock::time_point deadline);
  bool IsBuilt() const;
  /// From 0 to 1, rising as pieces are built.
  float Progress() const;

 private:
  struct Waiting {
    Json json;
    SceneObject* parent;
    /// Where an object that the scene itself lists is expanded; empty for one that a template gave.
    std::string place;
  };

  void BuildPiece();
  void ReadFile();
  void MakeObject();
  void FillComponent();

  const ContentFile& file_;
  SceneObject& holder_;
  ObjectBuilder builder_;
  bool read_ = false;
  /// Depth first, so that each object follows its parent and its elder siblings.
  std::deque<Waiting> waiting_;
  int topObjects_ = 0;
  int topMade_ = 0;
  int filled_ = 0;
  /// For the next object that the scene lists.
  WorkAhead templatesAhead_;
  /// For the next component.
  WorkAhead assetsAhead_;
};

}  // namespace engine

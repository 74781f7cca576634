#pragma once

#include <stdexcept>
#include <unordered_map>

#include "narrative/activities/n_activity_data.h"
#include "narrative/authoring/narrative_engine_utility.h"
#include "narrative/scenes/n_scene_data.h"

/// Which subclass of `Data` stands for each kind. It is empty until the authors' tools call `Initialize`, and
/// a kind that it lacks throws `std::out_of_range`.
template <class Data, class Kind, class Info, Kind Info::*kKind>
class KindRegistry {
 public:
  using Infos = std::unordered_map<Kind, Info>;

  // Made from the registered types, which are the same in every world.
  static inline Infos requiredInfos;

  static void Initialize() { requiredInfos = FindRequiredInfoInTypes(); }

  /// Throws `std::logic_error` when two classes claim one kind.
  static Infos FindRequiredInfoInTypes() {
    Infos infos;
    for (const engine::TypeInfo* type : NarrativeEngineUtility::FindSubTypesOf(engine::TypeOf<Data>())) {
      const Info info = type->New<Data>()->RequiredSubclassInfo();
      if (!infos.emplace(info.*kKind, info).second) throw std::logic_error(type->name + " repeats a kind");
    }
    return infos;
  }

 protected:
  static NarrativeEngineUtility::Types ClassesOf(const std::vector<Kind>& kinds) {
    NarrativeEngineUtility::Types types;
    for (const Kind& kind : kinds) types.push_back(requiredInfos.at(kind).SystemType);
    return types;
  }
};

class NActivityUtility : public KindRegistry<NActivityData, NActivityType, NRequiredActivityInfo,
                                             &NRequiredActivityInfo::ActivityType> {
 public:
  static NRequiredActivityInfo GetRequiredActivityInfoByType(const NActivityType& type) {
    return requiredInfos.at(type);
  }
  static auto GetSystemTypesFromActivityTypes(const std::vector<NActivityType>& types) {
    return ClassesOf(types);
  }

  static std::optional<NActivityType> GetActivityTypeFromSystemType(const engine::TypeInfo& type) {
    for (const auto& [kind, info] : requiredInfos) {
      if (info.SystemType == &type) return kind;
    }
    return std::nullopt;
  }
};

class NSceneUtility
    : public KindRegistry<NSceneData, NSceneType, NRequiredSceneInfo, &NRequiredSceneInfo::SceneType> {
 public:
  static NRequiredSceneInfo GetRequiredSceneInfoByType(const NSceneType& type) {
    return requiredInfos.at(type);
  }
  static auto GetSystemTypesFromSceneTypes(const std::vector<NSceneType>& types) { return ClassesOf(types); }
};

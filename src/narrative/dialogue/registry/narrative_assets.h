#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace Flowkit {
class Flowchart;
class MenuDialog;
class SayDialog;
}  // namespace Flowkit

class CharactersAssetRecord;
class FlowchartAssetRecord;
class GlimCharacter;
class GlimFlowchart;
class GlimMenuAssetRecord;
class SayDialogAssetRecord;

/// One instance of each dialogue template, by key: made on first request, and again if it has been destroyed.
class NarrativeAssets {
 public:
  static constexpr std::string_view flowchartRecordName = "FlowchartRecord";
  static constexpr std::string_view characterRecordName = "CharactersRecord";
  static constexpr std::string_view sayDialogRecordName = "SayDialogRecord";
  static constexpr std::string_view menuDialogRecordName = "MenuDialogRecord";
  static constexpr std::string_view flowchartRouteOnResources = "FlowkitFlowcharts/{0}";
  static constexpr std::string_view characterRouteOnResources = "FlowkitCharacters/{0}";
  static constexpr std::string_view sayDialogRouteOnResources = "SayDialogs/{0}";
  static constexpr std::string_view menuDialogRouteOnResources = "FlowkitMenuDialog/{0}";

  // None while the record is missing.
  static engine::Ref<FlowchartAssetRecord> Flowcharts();
  static engine::Ref<CharactersAssetRecord> Characters();
  static engine::Ref<SayDialogAssetRecord> Dialogs();
  static engine::Ref<GlimMenuAssetRecord> Menus();

  // An unknown key gives none.
  static engine::Ref<GlimFlowchart> GetActiveFlowchart(const std::string& key);
  static engine::Ref<GlimCharacter> GetCharacter(const std::string& key);

  // An unknown key gets a default dialog of its own.
  static engine::Ref<Flowkit::SayDialog> GetSayDialogue(const std::string& key);
  static engine::Ref<Flowkit::MenuDialog> GetMenuDialog(const std::string& key);

  // A new, inactive one, kept under the key; none without the default template.
  static engine::Ref<Flowkit::SayDialog> GetDefault(const std::string& key);
  static engine::Ref<Flowkit::MenuDialog> GetDefaultMenuDialog(const std::string& key);

  static std::optional<std::vector<std::string>> GetDialogNames();

  /// The one that a tap on an activity started last.
  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<Flowkit::Flowchart> lastFlowChart;
  static void AssignLastFlowchart(engine::Ref<Flowkit::Flowchart> flowchart) { lastFlowChart = flowchart; }
  /// Also stops the flowcharts below it, and forgets it.
  static void StopAllBlocksInLastFlowcharts();

  static void ResetAllActiveSayDialogs();
  /// Destroys all that it has made, except the characters.
  static void CleanSceneNarrativeAssets();

 private:
  template <class T>
  using Cache = engine::OrderedMap<std::string, engine::Ref<T>>;

  // An instance reads as none once its world has gone, and then the next world makes its own.
  static inline Cache<GlimFlowchart> activeFlowcharts_;
  static inline Cache<GlimCharacter> activeCharacters_;
  static inline Cache<Flowkit::SayDialog> activeDialogs_;
  static inline Cache<Flowkit::MenuDialog> activeMenuDialogs_;
};

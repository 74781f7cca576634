/*
 * Hands out live instances of the dialogue templates. A getter loads the record of its kind, then
 * `InstanceOf` returns the cached instance or copies the template that the record holds under the
 * key. Say and menu dialogs fall back on a default prefab, which is cached under the requested
 * key, so that the next request finds it there. The caches are static and so shared by every
 * caller.
 */
#include "narrative/dialogue/registry/narrative_assets.h"

#include "engine/core/format.h"
#include "engine/prelude.h"
#include "narrative/dialogue/registry/asset_records.h"

using engine::Ref;
using Flowkit::MenuDialog;
using Flowkit::SayDialog;

namespace {

/// It comes with its table built.
template <class Record>
Ref<Record> LoadRecord(std::string_view route, std::string_view name) {
  // Reads as none once its world has gone, and then the next world loads its own.
  static Ref<Record> record;
  // Each record class has a static of its own. A failed load leaves it at none, so the next call
  // tries again.
  if (record) return record;
  // For flowcharts this gives "FlowkitFlowcharts/FlowchartRecord".
  record = engine::Assets::Load<Record>(engine::Format(route, name));
  if (record) record->Rebuild();
  return record;
}

/// The cached instance, else a new one of the record's template, else none.
template <class T, class Record>
Ref<T> InstanceOf(const std::string& key, engine::OrderedMap<std::string, Ref<T>>& cache,
                  Ref<Record> record) {
  // An entry can outlive its instance, so finding the key is not enough. A hit here also spares
  // the record's lookup, which for flowcharts rebuilds the table.
  if (cache.contains(key) && cache.at(key)) return cache.at(key);
  const Ref<T> original = record ? record->GetAssetByKey(key).template As<T>() : nullptr;
  return original ? cache[key] = engine::Instantiate(original) : nullptr;
}

// Does not look in the cache: `GetSayDialogue` and `GetMenuDialog` come here only after
// `InstanceOf` has found neither a live instance nor a template.
template <class Dialog>
Ref<Dialog> MakeDefault(const std::string& key, engine::OrderedMap<std::string, Ref<Dialog>>& cache,
                        const std::string& name) {
  const auto original = engine::Assets::Load<Dialog>("Prefabs/" + name);
  if (!original) return nullptr;
  const auto dialog = engine::Instantiate(original);
  dialog->SetActive(false);
  dialog->GetObject().SetName(name);
  return cache[key] = dialog;
}

template <class Cache>
void DestroyAll(Cache& cache) {
  // An instance may already be gone, while its entry stays until this clears the cache.
  for (const auto& [key, instance] : cache) {
    if (instance) engine::Destroy(instance->GetObject());
  }
  cache.clear();
}

}  // namespace

Ref<FlowchartAssetRecord> NarrativeAssets::Flowcharts() {
  return LoadRecord<FlowchartAssetRecord>(flowchartRouteOnResources, flowchartRecordName);
}

Ref<CharactersAssetRecord> NarrativeAssets::Characters() {
  return LoadRecord<CharactersAssetRecord>(characterRouteOnResources, characterRecordName);
}

Ref<SayDialogAssetRecord> NarrativeAssets::Dialogs() {
  return LoadRecord<SayDialogAssetRecord>(sayDialogRouteOnResources, sayDialogRecordName);
}

Ref<GlimMenuAssetRecord> NarrativeAssets::Menus() {
  return LoadRecord<GlimMenuAssetRecord>(menuDialogRouteOnResources, menuDialogRecordName);
}

Ref<GlimFlowchart> NarrativeAssets::GetActiveFlowchart(const std::string& key) {
  return InstanceOf(key, activeFlowcharts_, Flowcharts());
}

Ref<GlimCharacter> NarrativeAssets::GetCharacter(const std::string& key) {
  return InstanceOf(key, activeCharacters_, Characters());
}

Ref<SayDialog> NarrativeAssets::GetSayDialogue(const std::string& key) {
  const auto dialog = InstanceOf(key, activeDialogs_, Dialogs());
  return dialog ? dialog : GetDefault(key);
}

Ref<MenuDialog> NarrativeAssets::GetMenuDialog(const std::string& key) {
  const auto dialog = InstanceOf(key, activeMenuDialogs_, Menus());
  return dialog ? dialog : GetDefaultMenuDialog(key);
}

Ref<SayDialog> NarrativeAssets::GetDefault(const std::string& key) {
  return MakeDefault(key, activeDialogs_, "SayDialog");
}

Ref<MenuDialog> NarrativeAssets::GetDefaultMenuDialog(const std::string& key) {
  return MakeDefault(key, activeMenuDialogs_, "MenuDialog");
}

std::optional<std::vector<std::string>> NarrativeAssets::GetDialogNames() {
  const auto record = Dialogs();
  // The order matters: `RecordIsEmpty` rebuilds the table, and `GetCharacterNames` only reads it.
  return record && !record->RecordIsEmpty() ? record->GetCharacterNames() : std::nullopt;
}

void NarrativeAssets::StopAllBlocksInLastFlowcharts() {
  // Emptied before anything stops, so a flowchart assigned during the stopping is kept for the
  // next call.
  const auto last = std::exchange(lastFlowChart, {});
  if (!last) return;
  // Collected before the first stop; one that goes away meanwhile reads as none and is passed
  // over.
  const auto below = last->GetComponentsInChildren<Flowkit::Flowchart>();
  last->StopAllBlocks();
  for (const auto flowchart : below) {
    if (flowchart) flowchart->StopAllBlocks();
  }
}

void NarrativeAssets::ResetAllActiveSayDialogs() {
  for (const auto& [key, dialog] : activeDialogs_) {
    if (dialog) dialog->ResetWriter();
  }
}

void NarrativeAssets::CleanSceneNarrativeAssets() {
  DestroyAll(activeFlowcharts_);
  DestroyAll(activeDialogs_);
  DestroyAll(activeMenuDialogs_);
}

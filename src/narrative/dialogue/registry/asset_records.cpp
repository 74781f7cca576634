/*
 * Decides when each registry record rebuilds its list before it answers. The flowchart and say
 * dialog records rebuild on each query defined here, the character record on its first
 * `GetAssets`, and the menu record whenever it is found empty.
 */
#include "narrative/dialogue/registry/asset_records.h"

#include "engine/core/strings.h"
#include "narrative/dialogue/registry/narrative_assets.h"

using engine::Ref;

FlowchartAssetRecord::Names FlowchartAssetRecord::GetKeys() {
  Rebuild();
  return ListNames(&Flowkit::Flowchart::Name);
}

Ref<Flowkit::Flowchart> FlowchartAssetRecord::GetAssetByKey(const std::string& key) {
  Rebuild();
  return GetAsset(key);
}

std::optional<std::vector<Ref<GlimCharacter>>> CharactersAssetRecord::GetGlimAssets() {
  const auto record = NarrativeAssets::Characters();
  if (!record) return std::nullopt;
  std::vector<Ref<GlimCharacter>> characters;
  // Each asset gets an entry, so a character that is not a `GlimCharacter` leaves an empty
  // reference in its place.
  for (const auto character : record->GetAssets()) characters.push_back(character.As<GlimCharacter>());
  return characters;
}

std::optional<CharactersAssetRecord::Names> CharactersAssetRecord::GetAllKeys() {
  const auto record = engine::Assets::Load<CharactersAssetRecord>(NarrativeAssets::characterRecordName);
  return record ? std::optional(record->GetKeys()) : std::nullopt;
}

std::vector<Ref<Flowkit::Character>> CharactersAssetRecord::GetAssets() {
  // `std::exchange` returns the old flag and sets it before `Rebuild` runs, so only the first call
  // on a record rebuilds.
  if (!std::exchange(built_, true)) Rebuild();
  return BaseAssetRecord::GetAssets();
}

std::optional<std::string> CharactersAssetRecord::KeyOf(const GlimCharacter& found) const {
  // A character with "TEMP" anywhere in its name has no key, and the others are keyed by the name
  // itself.
  return engine::Contains(found.nameText, "TEMP") ? std::nullopt : std::optional(found.nameText);
}

bool SayDialogAssetRecord::RecordIsEmpty() {
  Rebuild();
  return BaseAssetRecord::RecordIsEmpty();
}

std::vector<Ref<Flowkit::SayDialog>> SayDialogAssetRecord::GetAssets() {
  Rebuild();
  return BaseAssetRecord::GetAssets();
}

std::vector<Ref<Flowkit::MenuDialog>> GlimMenuAssetRecord::GetAssets() {
  // A list that has entries is kept as it is, while an empty one is built again at the next call.
  if (RecordIsEmpty()) Rebuild();
  return BaseAssetRecord::GetAssets();
}

Ref<CharactersAssetRecord> AssetManagementHelper::CharacterRecord() { return NarrativeAssets::Characters(); }

Ref<FlowchartAssetRecord> AssetManagementHelper::FlowchartRecord() { return NarrativeAssets::Flowcharts(); }

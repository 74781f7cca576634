#pragma once

#include "foundation/collections/glim_serializable_dictionary.h"
#include "narrative/dialogue/characters/glim_character.h"
#include "narrative/dialogue/flowcharts/glim_flowchart.h"
#include "narrative/dialogue/menu/glim_menu_dialog.h"
#include "narrative/dialogue/registry/base_asset_record.h"
#include "narrative/dialogue/say/glim_say_dialog.h"

using StringCharacterDictionary = GlimSerializableDictionary<std::string, engine::Ref<Flowkit::Character>>;

class FlowchartAssetRecord final : public BaseAssetRecord<Flowkit::Flowchart, GlimFlowchart> {
 public:
  FlowchartAssetRecord() : BaseAssetRecord("FlowkitFlowcharts") {}

  // Both rebuild the table first.
  Names GetKeys();
  engine::Ref<Flowkit::Flowchart> GetAssetByKey(const std::string& key) override;

  std::vector<engine::Ref<GlimFlowchart>> GetFlowcharts() const { return LoadFolder(); }
};

/// By name text. A character with "TEMP" in its name is left out.
class CharactersAssetRecord final : public BaseAssetRecord<Flowkit::Character, GlimCharacter> {
 public:
  CharactersAssetRecord() : BaseAssetRecord("FlowkitCharacters") {}

  /// Of the record in the characters' folder; none without it.
  static std::optional<std::vector<engine::Ref<GlimCharacter>>> GetGlimAssets();
  /// Of a record "CharactersRecord" outside any folder; none without it.
  static std::optional<Names> GetAllKeys();

  /// The first listing builds the table.
  std::vector<engine::Ref<Flowkit::Character>> GetAssets() override;
  Names GetKeys() { return ListNames(&Flowkit::Character::nameText); }

 private:
  std::optional<std::string> KeyOf(const GlimCharacter& found) const override;

  bool built_ = false;
};

class SayDialogAssetRecord final : public BaseAssetRecord<Flowkit::SayDialog, GlimSayDialog> {
 public:
  SayDialogAssetRecord() : BaseAssetRecord("SayDialogs") {}

  // Each rebuilds the table first.
  bool RecordIsEmpty() override;
  std::vector<engine::Ref<Flowkit::SayDialog>> GetAssets() override;
};

class GlimMenuAssetRecord final : public BaseAssetRecord<Flowkit::MenuDialog, GlimMenuDialog> {
 public:
  GlimMenuAssetRecord() : BaseAssetRecord("FlowkitMenuDialog") {}

  /// Rebuilds an empty table first.
  std::vector<engine::Ref<Flowkit::MenuDialog>> GetAssets() override;
};

/// For authoring tools; none while the record is missing.
struct AssetManagementHelper {
  static engine::Ref<CharactersAssetRecord> CharacterRecord();
  static engine::Ref<FlowchartAssetRecord> FlowchartRecord();
};

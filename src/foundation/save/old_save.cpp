/*
 * Carries values from a save that knew variables by name into today's store. The save and the
 * mapping asset share one shape, a table of collections that each hold a table of variables, and
 * the same ReadTable reads both. OnParse walks the save's names, and CopyValue finds each pair in
 * the mapping, takes its GUID and sets the value in the store.
 */
#include "foundation/save/old_save.h"

#include "engine/core/log.h"
#include "engine/types/loose_members.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_persistence.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

template <class Value>
void ReadIfThere(const engine::Reader& object, std::string_view member, Value& value) {
  const auto found = engine::FindIgnoringCase(object, member);
  // A missing or null member leaves the value as it was, which is the default for a fresh entry.
  if (found && !found->IsNull()) value = engine::Read<Value>(*found);
}

// Declared ahead because ReadTable calls this overload, which itself calls ReadTable for the inner
// table.
void ReadEntry(const engine::Reader& in, OldSave::MValue& entry);

void ReadEntry(const engine::Reader& in, OldSave::MValue2& entry) {
  ReadIfThere(in, "Type", entry.Type);
  ReadIfThere(in, "defaultData", entry.defaultData);
  ReadIfThere(in, "idData", entry.idData);
}

template <class Value>
void ReadTable(const engine::Reader& in, OldSave::Table<Value>& table) {
  ReadIfThere(in, "m_keys", table.m_keys);
  for (const engine::Reader& item : engine::MemberIgnoringCase(in, "m_values").Items()) {
    ReadEntry(item, table.m_values.emplace_back());
  }
  // Keys and values are paired by position alone, so Find may index m_values with a key's position
  // only if the lengths agree.
  if (table.m_keys.size() != table.m_values.size()) in.Fail("expected as many m_values as m_keys");
}

void ReadEntry(const engine::Reader& in, OldSave::MValue& entry) {
  ReadTable(engine::MemberIgnoringCase(in, "Collection"), entry.Collection);
}

template <class Value>
const Value* Find(const OldSave::Table<Value>& table, std::string_view name) {
  // If a key occurs twice, the first one counts.
  const auto found = std::ranges::find(table.m_keys, name);
  return found == table.m_keys.end() ? nullptr : &table.m_values[found - table.m_keys.begin()];
}

// If the save holds "250" for Gold in Player, the mapping's entry for Player and Gold supplies the
// GUID, and that variable is set to "250". A pair the mapping lacks is logged and skipped.
void CopyValue(const OldSave& mapping, std::string_view collectionName, std::string_view name,
               const std::string& text) {
  const OldSave::MValue* collection = Find(mapping.DataBase, collectionName);
  const OldSave::MValue2* variable = collection ? Find(collection->Collection, name) : nullptr;
  if (!variable) {
    return engine::Log("The {} \"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                       collection ? "Variable" : "Collection", collectionName, name);
  }
  SaveController& store = SavePersistence::Store();
  const auto id = engine::Guid::TryParse(variable->idData);
  // An idData that is no GUID, or one the store does not have, is passed over without a log entry.
  if (id && store.ExistVariable(*id)) store.SetVariableValue(*id, text);
}

}  // namespace
}  // namespace Glimmerbark::VeziRivezurev

/// The mapping is read by the same code as a player's old save. Nothing writes the format any more.
template <>
struct engine::Codec<Glimmerbark::VeziRivezurev::OldSave::Database>
    : PlainCodec<Glimmerbark::VeziRivezurev::OldSave::Database> {
  using Database = Glimmerbark::VeziRivezurev::OldSave::Database;

  static void Read(const Reader& in, Database& database) {
    Glimmerbark::VeziRivezurev::ReadTable(in, database);
  }
  static void Write(const Writer& out, const Database&) { out.Null(); }
};

namespace Glimmerbark::VeziRivezurev {

void OldSave::Describe(engine::Type<OldSave>& type) { type.Field("DataBase", &OldSave::DataBase); }

void OldSaveParser::OnParse(std::string_view json, const OldSave& mapping) try {
  OldSave::Database save;
  // The temporary document lives to the end of this statement, which spans the whole read. Reading
  // everything before the first copy means that a save which fails to parse changes nothing in the
  // store.
  ReadTable(engine::MemberIgnoringCase(engine::JsonDocument(json).Read(), "DataBase"), save);
  engine::Log("JSON:{}", json);
  engine::Log("Save: {}", engine::TypeOf<OldSave>().name);
  for (std::size_t i = 0; i < save.m_keys.size(); ++i) {
    const OldSave::Collection& collection = save.m_values[i].Collection;
    for (std::size_t j = 0; j < collection.m_keys.size(); ++j) {
      CopyValue(mapping, save.m_keys[i], collection.m_keys[j], collection.m_values[j].defaultData);
    }
  }
} catch (const engine::JsonError& error) {
  engine::LogError("The old save cannot be read: {}", error.what());
}

}  // namespace Glimmerbark::VeziRivezurev

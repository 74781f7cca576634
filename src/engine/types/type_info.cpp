/*
 * Keeps the process-wide registry of described types and does the work on their fields: finding,
 * reading, writing and copying. `TypeOf` adds an entry through `AddType` on a type's first use and
 * then fills it in; later lookups go by C++ type or by name. Fields are reached as offsets from an
 * untyped instance pointer, which therefore has to point to an object of exactly the type whose
 * `TypeInfo` is used. Base types are followed through `base` and `toBase`.
 */
#include "engine/types/type_info.h"

#include <deque>
#include <map>
#include <mutex>
#include <typeindex>

#include <fmt/format.h>

#include "engine/types/type.h"

namespace engine {
namespace {

/// Records describe themselves on first use, which may be on the thread that writes the save.
struct Registry {
  // Guards the three containers below. It is not recursive, so nothing that may register a type
  // can be called while it is held.
  std::mutex mutex;
  // A deque, because adding at its end leaves the addresses of earlier entries valid, and the maps
  // and `TypeOf` hold on to those.
  std::deque<TypeInfo> types;
  std::unordered_map<std::type_index, const TypeInfo*> byCppType;
  /// Under the name without its namespaces.
  std::multimap<std::string, const TypeInfo*, std::less<>> byShortName;
};

// Never destroyed, because `TypeOf` hands out references for good.
Registry& Types() {
  static auto& registry = *new Registry;
  return registry;
}

// "ui.Panel" gives "Panel". Without a dot, `rfind` gives `npos`, which plus 1 wraps to 0 and keeps
// the whole name.
std::string_view ShortName(std::string_view name) { return name.substr(name.rfind('.') + 1); }

/// The type of exactly that name, else all whose names end in it.
std::vector<const TypeInfo*> TypesFitting(std::string_view name) {
  const std::lock_guard lock(Types().mutex);
  std::vector<const TypeInfo*> fitting;
  for (auto [it, end] = Types().byShortName.equal_range(ShortName(name)); it != end; ++it) {
    const std::string& full = it->second->name;
    if (full == name) return {it->second};
    // The character before the match has to be a dot: "ui.Panel" fits "game.ui.Panel", but
    // "i.Panel" does not. The index cannot underflow, since a name of equal length has returned
    // above.
    if (full.ends_with(name) && full[full.size() - name.size() - 1] == '.') fitting.push_back(it->second);
  }
  return fitting;
}

// Goes on behind each replacement, so `to` may contain `from`. An empty `from` would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// Calls `visit(field, offset)` for each field, the base types' first. Offsets count from `instance`.
template <class Visit>
void ForEachField(const TypeInfo& type, const void* instance, std::ptrdiff_t start, Visit visit) {
  if (type.base) {
    const void* base = type.toBase(const_cast<void*>(instance));
    // A base may lie further inside the object. If it starts at byte 16 and its field has offset
    // 8, `visit` gets 24.
    ForEachField(*type.base, base,
                 start + (static_cast<const char*>(base) - static_cast<const char*>(instance)), visit);
  }
  for (const FieldInfo& field : type.fields) visit(field, start + field.offset);
}

void* At(void* instance, std::ptrdiff_t offset) { return static_cast<char*>(instance) + offset; }
const void* At(const void* instance, std::ptrdiff_t offset) {
  return static_cast<const char*>(instance) + offset;
}

std::string FieldNames(const TypeInfo& type, const void* instance) {
  std::vector<std::string_view> names;
  ForEachField(type, instance, 0,
               [&](const FieldInfo& field, std::ptrdiff_t) { names.push_back(field.name); });
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

ObjectId Remap::operator()(ObjectId original) const {
  const auto found = copies_.find(Object::WithId(original));
  // An object that was not copied keeps its id, so references to things outside the copied group
  // still point to the originals.
  return found == copies_.end() ? original : found->second;
}

bool TypeInfo::DerivesFrom(const TypeInfo& ancestor) const {
  // Comparing addresses is enough, because `TypeOf` builds one `TypeInfo` for each type. Only
  // bases named in a description count.
  return this == &ancestor || (base && base->DerivesFrom(ancestor));
}

// `ancestor` has to be this type or one of its described bases, since the walk does not test for a
// missing `base`. `ChooseType` checks this for what it returns.
void* TypeInfo::Upcast(void* instance, const TypeInfo& ancestor) const {
  return this == &ancestor ? instance : base->Upcast(toBase(instance), ancestor);
}

// A type's own fields come before its base's, so a derived field hides one of the same name. An
// unknown name gives an empty `BoundField`, which tests as false.
BoundField TypeInfo::FindField(void* instance, std::string_view field) const {
  for (const FieldInfo& own : fields) {
    if (own.name == field) return {own.type, At(instance, own.offset)};
  }
  return base ? base->FindField(toBase(instance), field) : BoundField{};
}

const ValueType* TypeInfo::FieldType(std::string_view field) const {
  for (const FieldInfo& own : fields) {
    if (own.name == field) return own.type;
  }
  return base ? base->FieldType(field) : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  for (const OperationInfo& own : operations) {
    if (own.name == operation) return &own;
  }
  return base ? base->FindOperation(operation) : nullptr;
}

void TypeInfo::ReadFields(const Reader& in, void* instance) const {
  for (const auto& [member, value] : in.Members()) {
    // Outside content a null keeps the field's present value; in content it goes on to the field's
    // codec, which may empty an optional or a pointer.
    if (member.starts_with('$') || (value.IsNull() && !in.IsContent())) continue;
    if (const BoundField field = FindField(instance, member)) {
      field.type->read(value, field.value);
    } else if (in.IsContent()) {
      in.Fail(fmt::format("{} has no field \"{}\"; its fields are: {}", name, member,
                          FieldNames(*this, instance)));
    }
  }
}

void TypeInfo::WriteFields(const Writer& out, const void* instance) const {
  out.BeginObject();
  ForEachField(*this, instance, 0, [&](const FieldInfo& field, std::ptrdiff_t offset) {
    field.type->write(out.Member(field.name), At(instance, offset));
  });
}

// Offsets are worked out on `from` and used on `to`, so both have to be of this same type.
void TypeInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
  ForEachField(*this, from, 0, [&](const FieldInfo& field, std::ptrdiff_t offset) {
    field.type->copy(At(from, offset), At(to, offset), remap);
  });
}

// "engine::ui::Panel" becomes "ui.Panel", and "game::{anonymous}::Door" becomes "game.Door". The
// dots come last, because the earlier steps look for "::".
std::string ContentName(std::string_view cppName) {
  std::string name(cppName);
  ReplaceAll(name, "{anonymous}::", "");
  if (name.starts_with("engine::")) name.erase(0, std::string_view("engine::").size());
  ReplaceAll(name, "::", ".");
  return name;
}

// Returns with the lock released and the entry holding only its name. `BuildTypeInfo` fills in the
// rest, and a description that names a base can then register that base in turn.
TypeInfo& AddType(const std::type_info& type, std::string_view cppName) {
  const std::lock_guard lock(Types().mutex);
  TypeInfo& info = Types().types.emplace_back();
  info.name = ContentName(cppName);
  Types().byCppType[type] = &info;
  Types().byShortName.emplace(ShortName(info.name), &info);
  return info;
}

std::vector<const TypeInfo*> AllTypes() {
  const std::lock_guard lock(Types().mutex);
  std::vector<const TypeInfo*> all;
  for (const TypeInfo& type : Types().types) all.push_back(&type);
  return all;
}

const TypeInfo* FindType(std::string_view name) {
  const auto fitting = TypesFitting(name);
  // An ambiguous name gives null, just as an unknown one does.
  return fitting.size() == 1 ? fitting.front() : nullptr;
}

const TypeInfo& RequireType(std::string_view name, const Reader& place, const TypeInfo* family) {
  auto fitting = TypesFitting(name);
  if (fitting.empty()) place.Fail(fmt::format("no type \"{}\" is registered", name));
  // `family` serves only to settle a tie; a single fit is returned without a look at it, and
  // `ChooseType` tests that afterwards.
  if (fitting.size() > 1 && family) {
    // An object's description need not name its base, so for objects the kind decides.
    std::erase_if(fitting, [family](const TypeInfo* type) {
      return family->toObject ? !type->toObject : !type->DerivesFrom(*family);
    });
  }
  if (fitting.size() > 1) {
    place.Fail(fmt::format("\"{}\" could be {} or {}", name, fitting[0]->name, fitting[1]->name));
  }
  // Only the filter above can have emptied the list here, so `family` is not null.
  if (fitting.empty()) place.Fail(fmt::format("no type \"{}\" is a {}", name, family->name));
  return *fitting.front();
}

const TypeInfo& RequireType(const std::type_info& type) {
  const std::lock_guard lock(Types().mutex);
  // Finds only types for which `TypeOf` has already run, so a derived class met through a base
  // reference has to be registered beforehand.
  const auto found = Types().byCppType.find(type);
  if (found == Types().byCppType.end())
    throw std::logic_error(fmt::format("{} is not registered", type.name()));
  return *found->second;
}

const TypeInfo& ChooseType(const Reader& in, const TypeInfo& family) {
  const auto named = in.IsContent() ? in.Find("$type") : std::nullopt;
  const TypeInfo& type = named ? RequireType(named->Text(), *named, &family) : family;
  // Has to come before the instance is made, because `OwnedRecordCodec` then calls `Upcast` to
  // `family`.
  if (!type.DerivesFrom(family))
    in.Fail(fmt::format("{} does not describe {} as its base", type.name, family.name));
  // `create` is set only for types that can be default constructed.
  if (!type.create) in.Fail(fmt::format("{} is abstract: name a class with \"$type\"", type.name));
  return type;
}

BoundField FindField(Object& object, std::string_view field) {
  // The cast to `void*` gives the start of the whole object, from which the offsets of its real
  // type count; `&object` may point further inside.
  return RequireType(typeid(object)).FindField(dynamic_cast<void*>(&object), field);
}

void CopyFields(const Object& from, Object& to, const Remap& remap) {
  // The type is taken from `from` alone, so `to` has to be of the same real type.
  RequireType(typeid(from)).CopyFields(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), remap);
}

}  // namespace engine

#include "foundation/keys/var_checker_data.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/types/field_json.h"

namespace {

KeyTable TableOf(std::initializer_list<std::pair<std::string, std::string>> columns) {
  KeyTable table;
  for (const auto& [name, value] : columns) {
    table.names.push_back(name);
    table.defaults.push_back(value);
  }
  return table;
}

KeyTable ProjectKeys() {
  return TableOf({{"ProjectName", "Sample"},
                  {"DefaultShareText", "#Sample"},
                  {"Ironsource_IOSNormal", "00000001"},
                  {"Ironsource_AndroidNormal", "00000002"},
                  {"Ironsource_IOSCoppa", "00000001"},
                  {"Ironsource_AndroidCoppa", "00000002"},
                  {"Admob_IOS", "app-0000000000000000~0000000001"},
                  {"Admob_Android", "app-0000000000000000~0000000002"},
                  {"Project_ID", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"},
                  {"ShareURL", "https://sample.example"},
                  {"IDGame", "0"}});
}

KeyTable AttributionKeys() {
  KeyTable table = TableOf({{"Token_Android", "xxxxxxxxxxxx"}, {"Token_IOS", "xxxxxxxxxxxx"}});
  for (const std::string event :
       {"ItemPurchase_", "AdPlacement_", "Level_", "IAP_Fail_", "IAP_Purchase_", "Offerwall_AD_",
        "Rewarded_AD_", "FTUE_", "Tutorial_Completed_", "Interstitial_", "Ad_Revenue_"}) {
    table.names.insert(table.names.end(), {event + "Android", event + "IOS"});
  }
  table.names.insert(table.names.end(), {"Free_Subscription_Android", "Subscription_Purchase_Android",
                                         "Free_Subscription_IOS", "Subscription_Purchase_IOS"});
  table.defaults.resize(table.names.size(), "xxxxxx");
  return table;
}

void AppendClass(std::vector<std::string>& lines, const std::string& space,
                 const VarCheckerDataMember& member) {
  const std::string indent = space.empty() ? "" : "\t";
  if (!space.empty()) lines.insert(lines.end(), {"namespace " + space, "{"});
  lines.insert(lines.end(), {indent + "public static class KeysFile", indent + "{"});
  for (std::size_t key = 0; key < member.Variable.size(); ++key) {
    // Escaped, so that a value can never end its literal and become code.
    const std::string literal = engine::ToJson(member.Value.at(key));
    lines.push_back(fmt::format("{}\tpublic static string {} = {};", indent, member.Variable[key], literal));
  }
  lines.push_back(indent + "}");
  if (!space.empty()) lines.emplace_back("}");
  lines.emplace_back();
}

}  // namespace

void VarCheckerData::Describe(engine::Type<VarCheckerData>& type) {
  type.Field("Class", &VarCheckerData::Class).Field("Namespace", &VarCheckerData::Namespace);
}

engine::Ref<VarCheckerData> VarCheckerData::Instance() {
  return engine::Assets::Load<VarCheckerData>("VarCheckerData");
}

const std::vector<std::string>& VarCheckerData::Collections() {
  static const std::vector<std::string> names{"", "VeziRivezurev", "Firebase", "AdjustKeys"};
  return names;
}

const std::vector<KeyTable>& VarCheckerData::Vars() {
  static const std::vector<KeyTable> tables{
      TableOf({{"RateURL_IOS", "https://store.example/ios/id0"},
               {"RateURL_Android", "https://store.example/android/id0"}}),
      ProjectKeys(), TableOf({{"FirebaseURL", "https://database.example"}, {"GoogleWebClientId", "xxxxxx"}}),
      AttributionKeys()};
  return tables;
}

VarCheckerData::VarCheckerData() : Class(Vars().begin(), Vars().end()), Namespace(Collections()) {}

bool VarCheckerData::IsSystemCollection(int space, int& index) const {
  const bool listed = space >= 0 && space < std::ssize(Namespace);
  index = listed ? PositionOfName(Collections(), Namespace[space]) : -1;
  return index >= 0;
}

bool VarCheckerData::IsSystemCollection(std::string_view space, int& index) const {
  return IsSystemCollection(PositionOfName(Namespace, space), index);
}

std::optional<std::string> VarCheckerData::DefaultValue(int space, int key) const {
  const VarCheckerDataMember* member = MemberAt(space);
  int index = -1;
  if (!member || key < 0 || key >= std::ssize(member->Variable) || !IsSystemCollection(space, index))
    return {};
  const KeyTable& table = Vars()[index];
  const int column = PositionOfName(table.names, member->Variable[key]);
  return column < 0 ? std::nullopt : std::optional(table.defaults[column]);
}

std::optional<std::string> VarCheckerData::GetStativVar(std::string_view space, std::string_view key) const {
  const int spacePosition = PositionOfName(Namespace, space);
  const int keyPosition = KeyPosition(spacePosition, key);
  return keyPosition < 0 ? std::nullopt : std::optional(Class[spacePosition].Value.at(keyPosition));
}

std::string VarCheckerData::UpdateJSON(VarCheckerData& other) const {
  other.Class.resize(other.Namespace.size());
  for (std::size_t index = 0; index < Collections().size(); ++index) {
    if (PositionOfName(other.Namespace, Collections()[index]) < 0) {
      other.Namespace.insert(other.Namespace.begin() + std::ptrdiff_t(index), Collections()[index]);
      other.Class.emplace(other.Class.begin() + std::ptrdiff_t(index));
    }
    VarCheckerDataMember& member = other.Class[PositionOfName(other.Namespace, Collections()[index])];
    const KeyTable& table = Vars()[index];
    for (std::size_t column = 0; column < table.names.size(); ++column) {
      member.InsertVariable(column, table.names[column], table.defaults[column]);
    }
  }
  return engine::ToJson(other);
}

std::vector<std::string> VarCheckerData::GenerateVarsFile() const {
  std::vector<std::string> lines{std::string(comment)};
  for (int space = 0; space < std::ssize(Namespace); ++space) {
    const VarCheckerDataMember* member = MemberAt(space);
    if (member && !member->Variable.empty()) AppendClass(lines, Namespace[space], *member);
  }
  return lines;
}

const VarCheckerDataMember* VarCheckerData::MemberAt(int space) const {
  return space >= 0 && space < std::ssize(Class) ? &Class[space] : nullptr;
}

int VarCheckerData::KeyPosition(int space, std::string_view key) const {
  const VarCheckerDataMember* member = MemberAt(space);
  return member ? PositionOfName(member->Variable, key) : -1;
}

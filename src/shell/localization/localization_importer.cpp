#include "shell/localization/localization_importer.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/text/csv_reader.h"
#include "shell/localization/localization.h"
#include "shell/localization/tables/index_object.h"
#include "shell/localization/tables/language_object.h"

namespace Lexiwell {
namespace {

using Importer = LocalizationImporter;
using Row = VeziRivezurev::CsvReader::Row;

/// None, with an error, when there are no settings.
engine::Ref<Localization> Service() {
  Importer::Initialize();
  return Localization::HasInstance() ? Localization::Instance() : nullptr;
}

engine::Ref<LanguageObject> LanguageOf(bool fallback) {
  const auto service = Service();
  if (!service) return nullptr;
  return fallback ? service->fallbackLanguageObject : service->selectedLanguageObject;
}

void RememberLanguages(const Row& header) {
  for (std::size_t column = 1; column < header.size(); ++column) {
    Importer::listLanguages.push_back(header[column]);
    engine::Log(header[column]);
  }
}

void LocateLanguages(const Row& header) {
  for (const std::string& language : Importer::listLanguages) {
    const auto found = std::ranges::find(header, language);
    if (found == header.end()) continue;
    Importer::indexLanguages.push_back(int(found - header.begin()));
    engine::Log(std::to_string(Importer::indexLanguages.back()));
    engine::Log(language);
  }
  engine::Log(std::to_string(Importer::indexLanguages.size()));
}

/// A cell with a quote is quoted too, or its doubled quotes would be lost when it is read back.
std::string CsvCell(std::string_view cell) {
  const bool needsQuotes = cell.find_first_of(",\n\"") != cell.npos;
  return needsQuotes ? '"' + engine::Replace(cell, "\"", "\"\"") + '"' : std::string(cell);
}

std::string ReorderedLines(const std::vector<Row>& rows) {
  std::vector<std::string> lines;
  for (std::size_t index = 1; index < rows.size(); ++index) {
    const Row& row = rows[index];
    std::string& line = lines.emplace_back(row.front());
    for (const int column : Importer::indexLanguages)
      line += "," + (column < std::ssize(row) ? CsvCell(row[column]) : "");
  }
  return engine::Join(lines, "\n");
}

template <class Test>
Importer::Texts TextsWhoseKey(Test matches) {
  Importer::Texts found;
  for (const auto& [key, value] : Importer::GetAllKeys(false)) {
    if (matches(engine::ToLower(key))) found[key] = value;
  }
  return found;
}

}  // namespace

void LocalizationImporter::Initialize() {
  if (!Localization::HasInstance())
    engine::LogError("Could not find a Localization Settings file in Resources.");
}

void LocalizationImporter::Refresh() {
  if (const auto service = Service()) service->InvokeOnLocalize();
}

engine::Routine LocalizationImporter::Download(LocalizationDocument document,
                                               VeziRivezurev::GoogleDownload::ProgressBar progressbar,
                                               engine::Callback<std::string> done) {
  StartDocument();
  for (const LocalizationSheet& sheet : document.sheets) {
    auto download =
        VeziRivezurev::GoogleDownload::DownloadSheet(document.docsId, sheet.gid, &CheckDocument, progressbar);
    co_await download;
  }
  done(newCSV);
  co_await engine::NextFrame{};
}

void LocalizationImporter::StartDocument() {
  listLanguages.clear();
  indexLanguages.clear();
  listLanguagesChecked = false;
  newCSV.clear();
}

void LocalizationImporter::CheckDocument(std::optional<std::string> text) {
  const std::vector<Row> rows = VeziRivezurev::CsvReader::Parse(text.value_or(""));
  indexLanguages.clear();
  if (rows.empty()) return;
  const bool isFirst = !std::exchange(listLanguagesChecked, true);
  isFirst ? RememberLanguages(rows.front()) : LocateLanguages(rows.front());
  if (!newCSV.empty()) newCSV += '\n';
  newCSV += isFirst ? *text : ReorderedLines(rows);
}

bool LocalizationImporter::IsLineBreak(std::string_view text) { return IndexObject::IsLineBreak(text); }

int LocalizationImporter::languagesLenght() {
  const auto service = Service();
  return service && service->indexLanguage ? int(service->indexLanguage->Language.size()) : 0;
}

std::vector<std::string> LocalizationImporter::GetKeys() { return Localization::GetKeys(); }

std::optional<std::vector<std::string>> LocalizationImporter::GetCommands(std::string_view key) {
  if (key.empty() || !Localization::KeyExist(key)) return std::nullopt;
  return Service()->indexLanguage->GetParameters(key);
}

std::string LocalizationImporter::GetAllText(bool fallback) {
  const auto language = LanguageOf(fallback);
  return language ? language->GetAllTexts() : "";
}

LocalizationImporter::Texts LocalizationImporter::GetAllKeys(bool fallback) {
  Texts texts;
  if (const auto language = LanguageOf(fallback)) {
    for (int row = 0; const std::string& key : GetKeys()) texts[key] = language->GetText(row++).value_or("");
  }
  return texts;
}

LocalizationImporter::Texts LocalizationImporter::GetLanguagesStartsWith(std::string_view prefix) {
  return TextsWhoseKey(
      [wanted = engine::ToLower(prefix)](std::string_view key) { return key.starts_with(wanted); });
}

LocalizationImporter::Texts LocalizationImporter::GetLanguagesContains(std::string_view part) {
  return TextsWhoseKey(
      [wanted = engine::ToLower(part)](std::string_view key) { return engine::Contains(key, wanted); });
}

}  // namespace Lexiwell

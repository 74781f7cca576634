#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/assets/google_download.h"
#include "shell/localization/tables/localization_document.h"

namespace Lexiwell {

/// An authoring tool, which the running game never calls: it joins the sheets of a shared spreadsheet into
/// one comma-separated text, and searches the texts.
class LocalizationImporter {
 public:
  using Texts = engine::OrderedMap<std::string, std::string>;

  // Of the latest document: `StartDocument` sets them again before each download reads them.
  /// The language columns of the document's first sheet.
  static inline std::vector<std::string> listLanguages;
  /// Where those columns are in the latest sheet.
  static inline std::vector<int> indexLanguages;
  static inline bool listLanguagesChecked = false;
  static inline std::string newCSV;

  /// Logs an error when there are no settings.
  static void Initialize();
  /// The same, and has every label localized again.
  static void Refresh();

  /// Starts a document, folds in each sheet, enabled or not, and gives `newCSV` to `done`.
  static engine::Routine Download(LocalizationDocument document,
                                  VeziRivezurev::GoogleDownload::ProgressBar progressbar,
                                  engine::Callback<std::string> done);
  /// Forgets the last document's text and languages, for a new one.
  static void StartDocument();
  /// Appends a sheet to `newCSV`: the first as it is, a later one in the first's column order and without its
  /// header. A sheet that did not arrive adds nothing.
  static void CheckDocument(std::optional<std::string> text);

  static bool IsLineBreak(std::string_view text);
  static int languagesLenght();
  static std::vector<std::string> GetKeys();
  static std::optional<std::vector<std::string>> GetCommands(std::string_view key);

  // Of the fallback language, or else of the selected one.
  static std::string GetAllText(bool fallback);
  static Texts GetAllKeys(bool fallback);

  // The selected language's texts whose keys match, whatever their case.
  static Texts GetLanguagesStartsWith(std::string_view prefix);
  static Texts GetLanguagesContains(std::string_view part);
};

}  // namespace Lexiwell

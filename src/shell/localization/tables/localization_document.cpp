/*
 * Registers the fields of a spreadsheet and its sheets under their names; the strings given to
 * `Field` are those names, so renaming a member need not change them.
 */
#include "shell/localization/tables/localization_document.h"

namespace Lexiwell {

void LocalizationSheet::Describe(engine::Type<LocalizationSheet>& type) {
  type.Field("name", &LocalizationSheet::name)
      .Field("gid", &LocalizationSheet::gid)
      .Field("enabled", &LocalizationSheet::enabled);
}

void LocalizationDocument::Describe(engine::Type<LocalizationDocument>& type) {
  type.Field("docsId", &LocalizationDocument::docsId)
      .Field("sheets", &LocalizationDocument::sheets)
      .Field("downloadOnStart", &LocalizationDocument::downloadOnStart);
}

}  // namespace Lexiwell

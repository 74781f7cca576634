#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/routine.h"

namespace VeziRivezurev::GoogleDownload {

/// Hears how far the download is, 0..1, and cancels it by answering true.
using ProgressBar = std::function<bool(float progress)>;

/// Fetches one sheet of an online spreadsheet as CSV, from the server in the setting "servers.sheets".
/// `done` gets none when that failed or was cancelled.
engine::Routine DownloadSheet(std::string docsId, std::string sheetId,
                              engine::Callback<std::optional<std::string>> done, ProgressBar progressbar = {},
                              std::string range = {});

}  // namespace VeziRivezurev::GoogleDownload

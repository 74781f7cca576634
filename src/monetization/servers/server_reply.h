#pragma once

#include <string>
#include <string_view>

#include "engine/host/http_transfer.h"

/// Limits on what the maker's servers send. They keep a frame short and the device safe, whatever arrives.
namespace ServerReply {

/// The same request, which fails if its reply is longer than a JSON reply may be.
engine::HttpRequest Limited(engine::HttpRequest request);

/// Gives `json` back. Throws `JsonError` for one that would be slow to parse.
std::string_view Vetted(std::string_view json);

/// As much of a server's text as is fit for a label.
std::string Abridged(std::string_view text);

/// Whether the name of a file or folder stays inside the folder that it is put in.
bool IsPlainName(std::string_view name);

/// Opens a web or store address. Any other is logged and left alone.
void OpenLink(const std::string& url);

}  // namespace ServerReply

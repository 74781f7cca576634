#include "engine/text/layout/markup_tag.h"

#include "engine/core/strings.h"

namespace engine {

std::optional<MarkupTag> MarkupTag::Read(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  const std::size_t end = text.find_first_of("<>\n", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;

  MarkupTag tag{.closes = text[1] == '/', .length = end + 1};
  const std::size_t start = tag.closes ? 2 : 1;
  const std::string_view body = text.substr(start, end - start);
  const std::size_t nameEnd = body.find_first_of("= ");
  tag.name = ToLower(body.substr(0, nameEnd));
  if (nameEnd != body.npos) tag.value = Unquoted(body.substr(nameEnd + 1));
  return tag;
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace engine

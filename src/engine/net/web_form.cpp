/*
 * Collects fields and turns them into a POST request. A non-empty file name marks a field as a
 * file, and one such field sends the whole form as sections.
 */
#include "engine/net/web_form.h"

#include <algorithm>
#include <utility>

#include "engine/core/encoding.h"
#include "engine/core/strings.h"

namespace engine {

WebForm& WebForm::AddField(std::string name, std::string value) {
  fields_.push_back({std::move(name), std::move(value)});
  return *this;
}

WebForm& WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                                std::string contentType) {
  // Must come before `name` is moved from below. It also ensures that binary data always counts as
  // a file.
  if (fileName.empty()) fileName = name + ".dat";
  fields_.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
  return *this;
}

HttpRequest WebForm::ToPost(std::string url) const {
  if (std::ranges::any_of(fields_, [](const FormSection& field) { return !field.fileName.empty(); })) {
    return {.method = "POST", .url = std::move(url), .sections = fields_};
  }
  // Names and values are encoded before joining, so the separators stay unambiguous: a=1&b=2.
  std::vector<std::string> pairs;
  for (const FormSection& field : fields_)
    pairs.push_back(FormEncode(field.name) + "=" + FormEncode(field.data));
  return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, Join(pairs, "&")};
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/host/http_transfer.h"

namespace engine {

/// Named fields to post: URL-encoded, or as a multipart body once it holds a file.
class WebForm {
 public:
  WebForm& AddField(std::string name, std::string value);
  WebForm& AddField(std::string name, int value) { return AddField(std::move(name), std::to_string(value)); }
  /// Without a file name, the file is called as the field is, plus ".dat".
  WebForm& AddBinaryData(std::string name, std::string bytes, std::string fileName = {},
                         std::string contentType = "application/octet-stream");

  HttpRequest ToPost(std::string url) const;

 private:
  std::vector<FormSection> fields_;
};

}  // namespace engine

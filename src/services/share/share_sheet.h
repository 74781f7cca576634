#pragma once

#include <string>

#include "engine/render/images/bitmap.h"
#include "services/service.h"

namespace services {

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareRequest {
  std::string title;
  std::string text;
  std::string link;
  /// It may be empty.
  engine::Bitmap picture;
  std::string pictureName = "Image.png";
};

/// The platform's sheet on which the player chooses where to send a picture and a message.
class ShareSheet : public Service {
 public:
  /// Also gets the name of the chosen target, or an empty one.
  using Done = engine::Callback<ShareResult, const std::string&>;

  virtual void Share(ShareRequest request, Done done) = 0;
};

}  // namespace services

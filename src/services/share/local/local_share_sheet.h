#pragma once

#include "services/share/share_sheet.h"

namespace services {

class ServiceScreen;

/// Its one target is the folder "shared", where the picture and "message.txt" replace the last ones.
class LocalShareSheet : public ShareSheet {
 public:
  static constexpr char kTarget[] = "folder";

  void Share(ShareRequest request, Done done) override;

 private:
  void Open(const ShareRequest& request, Done done);

  engine::Ref<ServiceScreen> sheet_;
};

}  // namespace services

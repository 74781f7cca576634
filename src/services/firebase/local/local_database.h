#pragma once

#include "services/firebase/database.h"

namespace services {

/// Its tree is the file "database.json", looked at once a second. A file that is not JSON is an error.
class LocalDatabase : public Database {
 public:
  void Listen(const std::string& path, Listener listener) override;
  void StopListening(const std::string& path, const Listener& listener) override;

 private:
  struct Watch {
    std::string path;
    Listener listener;
    std::optional<DatabaseSnapshot> told;
  };

  void Poll();

  bool polling_ = false;
  std::vector<Watch> watches_;
};

}  // namespace services

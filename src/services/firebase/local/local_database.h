#pragma once

#include "services/firebase/database.h"
#include "services/local/service_files.h"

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

  const std::filesystem::path file_ = ServicePath("database.json");
  bool polling_ = false;
  std::vector<Watch> watches_;
};

}  // namespace services

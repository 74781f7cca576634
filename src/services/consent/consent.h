#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/service.h"

namespace services {

/// `Obtained` means that the player has answered, one way or the other.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
  bool underAgeOfConsent = false;
  /// Treats the `testDevices` as if they were in the European Economic Area.
  bool debugInEea = false;
  std::vector<std::string> testDevices;
};

/// Knows where the law wants a player asked about personalised ads, asks, and remembers the answer.
class Consent : public Service {
 public:
  /// Gets the error's message, or none.
  using Done = engine::Callback<const std::optional<std::string>&>;

  virtual ConsentStatus Status() const = 0;
  virtual void Update(const ConsentRequest& request, Done done) = 0;
  /// Done once the form has closed, or without a form unless the status is `Required`.
  virtual void ShowFormIfRequired(Done done) = 0;
  /// Lets the player change the answer.
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
  virtual void Reset() = 0;
};

}  // namespace services

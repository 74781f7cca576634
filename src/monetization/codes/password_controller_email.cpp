#include <regex>

#include "monetization/codes/password_controller.h"

bool PasswordController::IsValidEmail(std::string_view email) {
  // No address is longer, and the matcher takes stack for each character.
  constexpr std::size_t kLongest = 320;
  static const std::regex pattern(
      R"(("([^"\r\\]|\\["\r\\])*"|[-\w!#$%&'*+/=?^`{|}~]+(\.[-\w!#$%&'*+/=?^`{|}~]+)*))"
      R"(@[a-z0-9][-\w.]*[a-z0-9]\.[a-z][a-z.]*[a-z])",
      std::regex::icase);
  return email.size() <= kLongest && std::regex_match(email.begin(), email.end(), pattern);
}

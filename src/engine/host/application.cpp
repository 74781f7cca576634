/*
 * Answers questions about the program from the host's settings, with the product's own values as
 * the fallback.
 */
#include "engine/host/application.h"

#include "engine/host/network.h"

namespace engine {
namespace {

// Its texts are empty until `SetProduct` runs. The settings are consulted at each call and never
// stored here.
Product current;

}  // namespace

void Application::SetProduct(Product product) { current = std::move(product); }

std::string Application::ProductName() { return GetSettings().Text("app.name", current.name); }

std::string Application::Identifier() { return GetSettings().Text("app.identifier", current.identifier); }

std::string Application::Version() { return GetSettings().Text("app.version", current.version); }

bool Application::IsNetworkReachable() { return Host::Current().Net().IsReachable(); }

}  // namespace engine

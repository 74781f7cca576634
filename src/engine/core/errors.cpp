/*
 * Rethrows the exception being handled to sort it by type and log it; a ContentError also sets a
 * flag that stays set, which HasContentFailed reads.
 */
#include "engine/core/errors.h"

#include "engine/core/log.h"

namespace engine {
namespace {

bool contentFailed = false;

std::string NameOf(ObjectId id) {
  const Object* object = Object::WithId(id);
  return object ? object->LogName() : "a callback";
}

}  // namespace

void ReportException(ObjectId culprit) {
  try {
    // Needs an exception in flight: without one, a bare throw calls std::terminate.
    throw;
  } catch (const ContentError& error) {
    contentFailed = true;
    LogError(error.what());
  } catch (const std::exception& error) {
    LogError("Exception in {}: {}", NameOf(culprit), error.what());
  } catch (...) {
    LogError("Exception in {}", NameOf(culprit));
  }
}

bool HasContentFailed() { return contentFailed; }

}  // namespace engine

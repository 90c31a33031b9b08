/*
 * Keeps one process-wide owning pointer to the services in force: a null pointer means none
 * chosen, so the next lookup creates the Qt ones, and a replacement hands the old owner back.
 */
#include "platform/services.h"

#include "platform/qt_services.h"

namespace nenrix::platform {
namespace {

std::unique_ptr<Services>& Current() {
  static std::unique_ptr<Services> current;
  return current;
}

}  // namespace

Services& TheServices() {
  auto& current = Current();
  if (!current) current = std::make_unique<QtServices>();
  return *current;
}

// A reference taken earlier from TheServices() stays valid only while the returned pointer is
// kept.
std::unique_ptr<Services> SetServices(std::unique_ptr<Services> services) {
  auto previous = std::move(Current());
  Current() = std::move(services);
  return previous;
}

}  // namespace nenrix::platform

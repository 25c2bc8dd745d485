/*
 * Builds the in-process backend either on default options or on a folder's files, where the
 * settings must load before the database opens because the service takes them in its options.
 */
#include "platform/backend/LocalBackend.h"

#include <cstdlib>

#include "platform/services/PosixFileLayer.h"

namespace backend {

LocalBackend::LocalBackend() {
  std::string error;
  service_ = BackendService::Open({}, &error);
  if (!service_) std::abort();  // an in-memory database only fails when memory does
}

// `service` must not be null, since Handle() and service() dereference it directly.
LocalBackend::LocalBackend(std::unique_ptr<BackendService> service) : service_(std::move(service)) {}

std::unique_ptr<LocalBackend> LocalBackend::OpenIn(const std::string& folder, std::string* error) {
  services::PosixFileLayer files;
  std::optional<BackendSettings> settings = BackendSettings::Load(files, folder, error);
  if (!settings) return nullptr;
  BackendService::Options options;
  options.databasePath = folder + "/" + kDatabaseFileName;
  options.settings = std::move(*settings);
  // Kept apart from `error` so that the database path can be put in front of the reason.
  std::string why;
  auto service = BackendService::Open(std::move(options), &why);
  if (!service) {
    if (error) *error = folder + "/" + kDatabaseFileName + ": " + why;
    return nullptr;
  }
  return std::make_unique<LocalBackend>(std::move(service));
}

}  // namespace backend

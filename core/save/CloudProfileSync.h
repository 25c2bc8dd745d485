// The road from the save store to the backend's cloud copy of the profile.
//
// The backend client (QuayManager) implements this interface and installs itself for its client at
// login; before that the installed default reports no session and fails every save, so the store
// never believes a cloud copy was written. Callers may rely on:
// - HasSession(): the backend client is logged in and holds a backend player id.
// - SaveProfile(profile, done): packs the given profile at once (so later changes do not leak into
//   this copy), sends it, and calls done(success) exactly once, on the client's main thread.
#pragma once

#include <functional>
#include <memory>

class Profile;

class CloudProfileSync {
 public:
  virtual ~CloudProfileSync() = default;
  virtual bool HasSession() const = 0;
  virtual void SaveProfile(const std::shared_ptr<Profile>& profile,
                           std::function<void(bool success)> done) = 0;

  // The current client's implementation.
  static CloudProfileSync& Current();
  // Installs an implementation for the current client; null restores the default.
  static void Install(std::shared_ptr<CloudProfileSync> sync);
};

// The default before a login: no session, every save fails at once.
class NoCloudProfileSync : public CloudProfileSync {
 public:
  bool HasSession() const override { return false; }
  void SaveProfile(const std::shared_ptr<Profile>&, std::function<void(bool)> done) override {
    if (done) done(false);
  }
};

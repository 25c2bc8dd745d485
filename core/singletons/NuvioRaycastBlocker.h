// The switch of the full-screen object that swallows the UI widget kit's touches. The dialog system's
// loading overlay turns it on while it shows. Off after creation.
#pragma once

#include "core/singletons/SingletonComponent.h"

class NuvioRaycastBlocker : public SingletonComponent<NuvioRaycastBlocker> {
 public:
  engine::Ref<engine::GameObject> blocker;

  void SetActive(bool active);
  bool Active() const;
  void setActive(bool active) { SetActive(active); }

  void Awake() override;
};

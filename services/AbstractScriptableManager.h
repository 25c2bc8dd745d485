// A scriptable manager of concrete type T: Initialize makes the one live runtime copy of the asset (a
// clone, named after it with "(Clone)"), Destroy ends it. The copy is what Instance() gives.
//
// Callers may rely on:
// - One live copy per type and client (kept by the client's engine, so it never outlives the client).
//   A second Initialize while a copy lives logs the error "Instance for <T> already assigned . Current
//   instance name : <copy> target name : <asset>", answers false and changes nothing: the first copy
//   stays.
// - Initialize: the base step, then Init(asset): the asset becomes the resource, the clone the live
//   copy, inside the editor the asset's EditorOnly_RuntimeVersion points at the copy, then the copy's
//   OnInitilaztionComplete() runs.
// - Destroy: the base step, then DestroyInstance(): with a live copy, the resource is dropped, the
//   copy's OnDestroyComplete() runs, its subscription group is disposed and the copy is let go. With
//   none it does nothing.
// - A clone shares what the asset points at (other assets) and gets a subscription group of its own.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppEnvironment.h"
#include "services/AbstractScriptableManagerBase.h"
#include "services/CompositeDisposable.h"

namespace Moskel::UtiltiySystems {

template <class T>
class AbstractScriptableManager : public AbstractScriptableManagerBase {
 public:
  AbstractScriptableManager() = default;
  AbstractScriptableManager(const AbstractScriptableManager& other)
      : AbstractScriptableManagerBase(other), _compositeDisposable(std::make_shared<CompositeDisposable>()) {}
  AbstractScriptableManager& operator=(const AbstractScriptableManager&) = delete;

  // Inside the editor: the asset's live copy.
  std::weak_ptr<T> EditorOnly_RuntimeVersion;

  static std::shared_ptr<T> Instance() { return Slot().instance; }
  static bool IsLoaded() { return Slot().instance != nullptr; }
  CompositeDisposable& Compositedisposable() { return *_compositeDisposable; }

  bool Initialize() override {
    if (!AbstractScriptableManagerBase::Initialize()) return false;
    auto self = std::dynamic_pointer_cast<T>(shared_from_this());
    return self && Init(self);
  }
  void Destroy() override {
    AbstractScriptableManagerBase::Destroy();
    DestroyInstance();
  }

  static bool Init(const std::shared_ptr<T>& resource) {
    Holder& slot = Slot();
    if (slot.instance) {
      engine::Debug::LogError(std::string("Instance for ") + TypeName() +
                              " already assigned . Current instance name : " + slot.instance->name +
                              " target name : " + resource->name);
      return false;
    }
    slot.resource = resource;
    auto copy = std::make_shared<T>(static_cast<const T&>(*resource));
    copy->name = resource->name + "(Clone)";
    slot.instance = copy;
    if (services::AppEnvironment::Current().isEditor()) resource->EditorOnly_RuntimeVersion = copy;
    static_cast<AbstractScriptableManager&>(*copy).OnInitilaztionComplete();
    return true;
  }

  static void DestroyInstance() {
    Holder& slot = Slot();
    if (!slot.instance) return;
    slot.resource.reset();
    std::shared_ptr<T> copy = slot.instance;
    auto& base = static_cast<AbstractScriptableManager&>(*copy);
    base.OnDestroyComplete();
    base._compositeDisposable->Dispose();
    slot.instance.reset();
  }

  static std::shared_ptr<T> Resource() { return Slot().resource.lock(); }

 protected:
  virtual void OnInitilaztionComplete() {}
  virtual void OnDestroyComplete() {}

 private:
  struct Holder {
    std::shared_ptr<T> instance;
    std::weak_ptr<T> resource;
  };
  static Holder& Slot() { return engine::Engine::Current().Service<Holder>(); }
  static const char* TypeName() { return T::kTypeName; }

  std::shared_ptr<CompositeDisposable> _compositeDisposable = std::make_shared<CompositeDisposable>();
};

}  // namespace Moskel::UtiltiySystems

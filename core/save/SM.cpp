/*
 * Finds the current store and hands out its records. The singleton slot is tried before the scene
 * search, whose result is put in the slot so later calls skip the search. Returned record pointers
 * are owned by the store.
 */
#include "core/save/SM.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"

SaveManager* SM::sm() {
  if (SaveManager* s = SaveManager::Instance()) return s;
  engine::Engine* e = engine::Engine::TryCurrent();
  if (!e) return nullptr;
  SaveManager* found = e->FindObjectOfType<SaveManager>();
  if (found) SaveManager::setInstance(found);
  return found;
}

::Profile* SM::Profile() {
  SaveManager* s = sm();
  if (!s) return nullptr;
  if (!s->profile) s->profile = std::make_shared<::Profile>();
  return s->profile.get();
}

::LoginInfo* SM::LoginInfo() {
  SaveManager* s = sm();
  if (!s) return nullptr;
  if (!s->loginInfo) s->loginInfo = std::make_shared<::LoginInfo>();
  return s->loginInfo.get();
}

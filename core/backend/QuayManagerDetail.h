// What QuayManager's two halves share: the backend client of this engine and the failure road
// (log the error record, then report a ServerError of its code).
#pragma once

#include "core/backend/ServerError.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Debug.h"

namespace quaydetail {

inline backend::BackendClient& Client() {
  return backend::BackendClient::Current();
}

inline void LogFailure(const backend::BackendError& e) {
  engine::Debug::LogError(e.ToJson());
}

template <class F>
void Fail(const backend::BackendError& e, const F& callback) {
  LogFailure(e);
  if (callback) callback(false, ServerError::Create(e.code));
}

}  // namespace quaydetail

/*
 * Numbers objects per thread and nulls the shared token on destruction, which empties every Ref.
 */
#include "platform/engine/Object.h"

namespace engine {

namespace {
thread_local std::uint64_t nextInstanceId = 1;
}

Object::Object() : token_(std::make_shared<LifeToken>()), instanceId_(nextInstanceId++) {
  token_->ptr = this;
}

Object::~Object() {
  token_->ptr = nullptr;
}

}  // namespace engine

/*
 * Both static calls go to the same ClientSlot, whose second type, NoServiceFacades, supplies the
 * default.
 */
#include "core/facades/ServiceFacades.h"

#include "platform/services/ClientSlot.h"

using FacadeSlot = services::ClientSlot<ServiceFacades, NoServiceFacades>;

ServiceFacades& ServiceFacades::Current() {
  return FacadeSlot::Current();
}

void ServiceFacades::Install(std::shared_ptr<ServiceFacades> facades) {
  FacadeSlot::Install(std::move(facades));
}

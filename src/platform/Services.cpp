/*
 * Keeps one process-wide set of services; scopes copy and restore it, so nested scopes must end in
 * reverse order.
 */
#include "platform/Services.h"

namespace platform {

Services& Services::Current() {
    static Services current;
    return current;
}

ScopedServices::ScopedServices(const Services& services) : _previous(Services::Current()) {
    Services::Current() = services;
}

ScopedServices::~ScopedServices() {
    Services::Current() = _previous;
}

}  // namespace platform

/*
 * Keeps one process-wide pointer to the current services, which installations swap in and put
 * back.
 */
#include "sdk/Services.h"

#include <atomic>
#include <stdexcept>

namespace gabblo {
namespace {

std::atomic<const Services*> installed;

}  // namespace

const Services& Services::Get() {
    const Services* services = installed;
    if (!services) throw std::logic_error("The outside services are not installed.");
    return *services;
}

ServicesInstallation::ServicesInstallation(const Services& services)
    : services(services), previous(installed.exchange(&this->services)) {}

ServicesInstallation::~ServicesInstallation() {
    // Nested installations must end in reverse order, or a pointer to an ended one could return.
    installed = previous;
}

}  // namespace gabblo

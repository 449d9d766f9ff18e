/*
 * Keeps the installed host in an atomic pointer, so one thread may install it while another reads
 * it.
 */
#include "host/Host.h"

#include <atomic>

namespace host {
namespace {
std::atomic<Host*> installed = nullptr;
}

void install(Host* host) {
    installed = host;
}

Host* current() {
    return installed;
}

}  // namespace host

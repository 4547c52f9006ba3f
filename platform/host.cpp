/*
 * Holds one process-wide set of hooks, replaced whole at each install.
 */
#include "platform/host.h"

namespace pc {
namespace {
HostHooks installed;
}

void installHost(const HostHooks& hooks) { installed = hooks; }
const HostHooks& host() { return installed; }

}  // namespace pc

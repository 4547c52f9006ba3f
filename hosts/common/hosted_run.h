// The program's run as every host that runs the program makes it, once its
// folder is chosen (platform/host.h).
#pragma once

#include "hosts/common/recovery_on_close.h"
#include "platform/host.h"

// Installs `host` and runs the program until it ends by itself or the host
// stops it with pc::EndOfRun, giving the print notice (printNotice,
// host_policy.h) each time input is wanted, before the host's inputWanted.
// Then completes the last print job (told the same way) and, after a stop on
// a host that can be closed (HostFeature::close), keeps the points not yet
// saved (recovery_on_close.h). What went wrong on the way (a lost print job, a
// failure no handler took) is told by the host's showNotice. Last the host
// presents the final picture and is told that the run is over (beforeExit).
// Returns the exit status.
// Whether the host can be closed is asked where its type is known, so that a
// host that cannot be (the page) carries no code for keeping the points.
template <class ThisHost>
int runHostedProgram(ThisHost& host);

// The run itself, `keepPoints` called after a stop (keepPointsOnClose, or
// nothing).
int runHostedProgram(pc::Host& host, void (*keepPoints)());

template <class ThisHost>
int runHostedProgram(ThisHost& host) {
  return runHostedProgram(host, host.has(pc::HostFeature::close) ? keepPointsOnClose : nullptr);
}

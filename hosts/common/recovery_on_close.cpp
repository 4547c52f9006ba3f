#include "hosts/common/recovery_on_close.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "files/recovery.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/state_folder.h"
#include "platform/errors.h"
#include "platform/host.h"

namespace {

std::string reason(int errorNumber) {
  // Every recovery name taken is no "File already exists" to a person.
  return errorNumber == pc::err::fileAlreadyExists ? "no recovery file name is left"
                                                   : pc::errorText(errorNumber);
}

}  // namespace

void keepUnsavedPoints() {
  const std::string folder = pc::folderPath();
  int error = 0;
  std::string name = saveUnsavedPoints(error);
  if (!name.empty()) {
    giveNotice({"los puntos sin guardar están en " + folder + "/" + name,
                "the points not yet saved were saved to " + folder + "/" + name});
    return;
  }
  if (error == 0) return;  // nothing was unsaved
  const std::string why = reason(error);
  const std::string state = userStateFolder();
  std::string stateWhy = state.empty() ? std::strerror(errno) : "";
  if (!state.empty()) {
    if (pc::useFolder(state)) {
      name = saveUnsavedPoints(error);
      if (name.empty()) stateWhy = reason(error);
    } else {
      stateWhy = std::strerror(errno);
    }
  }
  if (!name.empty()) {
    const std::string where = state + "/" + name;
    giveNotice({"Los puntos sin guardar no se pudieron escribir en " + folder + " (" + why +
                    ").\n\nEstán en " + where + ".",
                "the points not yet saved could not be saved in " + folder + " (" + why +
                    "); they were saved to " + where,
                true});
    return;
  }
  const std::string stateName = state.empty() ? "the user's state folder" : state;
  giveNotice({"Los puntos sin guardar se han perdido: no se pudieron escribir ni en " + folder +
                  " (" + why + ") ni en " + stateName + " (" + stateWhy + ").",
              "the points not yet saved are lost: they could not be saved in " + folder + " (" +
                  why + ") nor in " + stateName + " (" + stateWhy + ")",
              true});
}

/*
 * Tries to save the points in up to two folders and tells the outcome in one notice.
 * saveUnsavedPoints answers with two values: a name means saved, no name with error 0 means
 * nothing to save, and no name with another error means failure. The first failure's folder and
 * reason are set aside, because the second try switches folders and reuses `error`.
 */
#include "hosts/common/recovery_on_close.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "files/recovery.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "hosts/common/state_folder.h"
#include "platform/errors.h"
#include "platform/folder.h"
#include "platform/host.h"

namespace {

std::string reason(int errorNumber) {
  // Every recovery name taken is no "File already exists" to a person.
  return errorNumber == pc::err::fileAlreadyExists ? _("no recovery file name is left")
                                                   : pc::errorText(errorNumber);
}

}  // namespace

void keepPointsOnClose() {
  const std::string folder = pc::folderPath();
  int error = 0;
  std::string name = saveUnsavedPoints(error);
  if (!name.empty()) {
    // In the system's own spelling of a path (its separator included).
    const std::string where = pc::pathInFolder(name);
    giveNotice(messageNotice(N_("the points not yet saved were saved to {0}"), {where}));
    return;
  }
  if (error == 0) return;  // nothing was unsaved
  const std::string why = reason(error);
  std::string state, stateWhy;
  // If either call fails, `name` is still empty from the first try, which leads to the notice of
  // lost points.
  if (!userStateFolder(state) || !pc::useFolder(state)) {
    stateWhy = std::strerror(errno);
  } else {
    name = saveUnsavedPoints(error);
    if (name.empty()) stateWhy = reason(error);
  }
  if (!name.empty()) {
    // useFolder has switched folders by now, so this path lies in the state folder while `folder`
    // still names the first one.
    const std::string where = pc::pathInFolder(name);
    giveNotice(messageNotice(N_("the points not yet saved could not be saved in {0} ({1}); they "
                                "were saved to {2}"),
                             {folder, why, where}, true));
    return;
  }
  // An empty `state` would leave a gap in the sentence, so a fixed path stands in.
  const std::string stateName = state.empty() ? "~/.local/state/ajuste" : state;
  giveNotice(messageNotice(N_("the points not yet saved are lost: they could not be saved in {0} "
                              "({1}) nor in {2} ({3})"),
                           {folder, why, stateName, stateWhy}, true));
}

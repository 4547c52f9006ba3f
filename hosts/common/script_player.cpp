/*
 * Moves play.next through the events across calls, handing over at most one key each time.
 */
#include "hosts/common/script_player.h"

#include "hosts/common/host_policy.h"
#include "platform/errors.h"
#include "platform/host.h"

void playScriptInput(ScriptPlay& play, bool lineInput, SnapshotWriter writeSnapshot) {
  for (;;) {
    for (; play.next < play.events.size(); ++play.next) {
      const ScriptEvent& ev = play.events[play.next];
      if (ev.kind == ScriptEvent::Kind::snap)
        writeSnapshot(ev.name);
      else if (ev.kind == ScriptEvent::Kind::notice)
        giveNotice(ev.notice);
      else
        break;
    }
    // Snapshots at the script's end have been written by now, so "final" comes after them.
    if (play.next == play.events.size()) {
      writeSnapshot("final");
      throw pc::EndOfRun{};
    }
    const ScriptEvent& ev = play.events[play.next++];
    if (ev.kind == ScriptEvent::Kind::mouse) {
      pc::movePointer(ev.x, ev.y);
      // Going round again also plays snapshots that follow the move, before the next key.
      if (lineInput) continue;
      return;
    }
    if (ev.named)
      pc::pressNamedKey(ev.namedKey, ev.mods);
    else
      pc::pressCharacter(ev.character, ev.mods);
    return;
  }
}

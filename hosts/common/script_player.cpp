#include "hosts/common/script_player.h"

#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/mouse.h"

void playScriptInput(ScriptPlay& play, bool lineInput, SnapshotWriter writeSnapshot) {
  for (;;) {
    while (play.next < play.events.size() && play.events[play.next].kind == ScriptEvent::Kind::snap)
      writeSnapshot(play.events[play.next++].name);
    if (play.next == play.events.size()) {
      writeSnapshot("final");
      throw pc::EndOfRun{};
    }
    const ScriptEvent& ev = play.events[play.next++];
    if (ev.kind == ScriptEvent::Kind::mouse) {
      pc::movePointer(ev.x, ev.y);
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

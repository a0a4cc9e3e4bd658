// Remembers what the menu was last told, so each page change sends only
// the commands it needs.

import { menuStateCommands, type MenuCommand, type MenuState } from "./menuStateOf";

/** The planner page's side of the menu's state. */
export interface MenuStateSender {
  /** Sends what `next` changes against what was sent. */
  apply(next: MenuState): void;
  /** The page goes: the planner's items are disabled, and a later mount sends everything again. */
  leave(): void;
}

/** A sender over `send`, which carries one command to the shell. */
export function createMenuStateSender(send: (command: MenuCommand) => void): MenuStateSender {
  let sent: MenuState | null = null;
  return {
    apply(next) {
      for (const command of menuStateCommands(sent, next)) send(command);
      sent = next;
    },
    leave() {
      if (sent !== null) for (const command of menuStateCommands(sent, { ...sent, plannerActive: false })) send(command);
      sent = null;
    },
  };
}

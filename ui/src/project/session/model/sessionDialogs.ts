// The session's questions and notices the page answers: the unsaved-changes
// question that guards Open, New and Close, the × of a dialog, the message
// box and the "Project updated." banner.

import type { UnsavedMode } from "../contract";
import type { SessionStore } from "./sessionStore";

/** The unsaved-changes question and the dismissals of the session's dialogs, message and banner. */
export class SessionDialogs {
  private unsavedAnswer: ((choice: "save" | "discard" | "cancel") => void) | null = null;

  /** `save` is the session's Save, run when the writer answers "Save". */
  constructor(
    private readonly session: SessionStore,
    private readonly save: () => Promise<void>,
  ) {}

  dismissMessage(): void {
    const s = this.session;
    if (s.message === null) return;
    s.message = null;
    s.publish();
  }

  dismissProjectUpdated(): void {
    const s = this.session;
    if (!s.projectUpdated) return;
    s.projectUpdated = false;
    s.publish();
  }

  dismissDialog(): void {
    const top = this.session.dialogs[0];
    if (!top) return;
    if (top.kind === "lock") return; // its two choices are the only way out
    if (top.kind === "unsaved") {
      this.answerUnsaved("cancel");
      return;
    }
    this.session.dropDialog("arrival");
  }

  answerUnsaved(choice: "save" | "discard" | "cancel"): void {
    const answer = this.unsavedAnswer;
    this.unsavedAnswer = null;
    this.session.dropDialog("unsaved");
    answer?.(choice);
  }

  private askUnsaved(mode: UnsavedMode): Promise<"save" | "discard" | "cancel"> {
    // A second question while one is waiting is dropped.
    if (this.unsavedAnswer) return Promise.resolve("cancel");
    return new Promise((resolve) => {
      this.unsavedAnswer = resolve;
      this.session.pushDialog({ kind: "unsaved", mode });
    });
  }

  /** True when the waiting action may run: nothing unsaved, the writer let it go, or the save left nothing unsaved. */
  async guardUnsaved(mode: UnsavedMode): Promise<boolean> {
    const s = this.session;
    for (;;) {
      if (!s.unsaved || !s.ready) return true;
      const choice = await this.askUnsaved(mode);
      if (choice === "cancel") return false;
      if (choice === "discard") {
        s.unsaved = false;
        s.publish();
        return true;
      }
      await this.save();
      // A save that failed or was cancelled leaves the work unsaved: ask again rather than lose it.
    }
  }
}

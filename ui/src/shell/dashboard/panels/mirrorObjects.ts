// The story objects as the Dashboard's Object Engine works on them: a store
// of the page's kind filled from the planner's feed, whose edits go back as
// the whole list. Typing waits for the writer to pause; an object added or
// removed goes at once. While an edit waits, the planner's older copy is
// not taken, so what the writer is typing never jumps back.

import { ObjectsStore, type StoryObject } from "../../../planner/objects";
import type { DashboardMessage, StoryObjectRecord } from "../../../schedule";
import type { MirrorTimers } from "./mirrorArcs";

/** How long a typed change waits after the last key before the list is sent. */
export const OBJECT_TEXT_WAIT_MS = 600;

const REAL_TIMERS: MirrorTimers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
};

export class MirrorObjects {
  readonly store = new ObjectsStore({});
  private last: readonly StoryObject[] = this.store.objects();
  private receiving = false;
  private timer: unknown = undefined;

  constructor(
    private readonly send: (m: DashboardMessage) => void,
    private readonly timers: MirrorTimers = REAL_TIMERS,
  ) {
    this.store.subscribe(() => this.changed());
  }

  /** Takes the planner's list unless an edit of the Dashboard's waits to be sent. */
  sync(objects: readonly StoryObjectRecord[]): void {
    if (this.timer !== undefined) return;
    this.receiving = true;
    try {
      this.store.owner().write?.({ objects });
    } finally {
      this.receiving = false;
    }
    this.last = this.store.objects();
  }

  /** Sends a waiting list now. */
  flush(): void {
    if (this.timer !== undefined) this.sendList();
  }

  private changed(): void {
    const now = this.store.objects();
    // A change of the object shown is the view's own and goes nowhere.
    if (this.receiving || now === this.last) return;
    const at = now.length === this.last.length ? "later" : "now";
    this.last = now;
    if (this.timer !== undefined) this.timers.clear(this.timer);
    this.timer = undefined;
    if (at === "now") this.sendList();
    else this.timer = this.timers.set(() => this.sendList(), OBJECT_TEXT_WAIT_MS);
  }

  private sendList(): void {
    if (this.timer !== undefined) this.timers.clear(this.timer);
    this.timer = undefined;
    // The channel carries plain data: the store's records as the project file keeps them.
    const objects = JSON.parse(JSON.stringify(this.store.objects())) as StoryObjectRecord[];
    this.send({ type: "ob-set", objects });
  }
}

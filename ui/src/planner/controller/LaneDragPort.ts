// The lanes' drag and drop lent to controls outside the lanes (the starter
// bar), for as long as lanes are shown.

import type { DragSource } from "../dnd";

/** What the lanes lend the page for drags that start outside them. */
export interface LaneDragBridge {
  beginMarker(): void;
  beginSource(source: DragSource): void;
  end(): void;
  /** The card being dragged over the lanes, or null. */
  source?(): DragSource | null;
}

/** Holds the lanes' bridge while they are attached. */
export class LaneDragPort {
  private bridge: LaneDragBridge | null = null;

  /** Lends the lanes' bridge; answers the detach, which leaves a later bridge in place. */
  attach(bridge: LaneDragBridge): () => void {
    this.bridge = bridge;
    return () => {
      if (this.bridge === bridge) this.bridge = null;
    };
  }

  /** Starts placing a new marker by drag, or a card drag; false while no lanes are shown. */
  begin(what: { kind: "new-marker" } | { kind: "card"; source: DragSource }): boolean {
    if (!this.bridge) return false;
    if (what.kind === "new-marker") this.bridge.beginMarker();
    else this.bridge.beginSource(what.source);
    return true;
  }

  /** A drag begun outside the lanes ended (dropped or cancelled). */
  end(): void {
    this.bridge?.end();
  }

  /** The card being dragged, or null (a drop outside the lanes, such as on the Card Dock, reads it). */
  source(): DragSource | null {
    return this.bridge?.source?.() ?? null;
  }
}

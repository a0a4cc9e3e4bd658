// What the menu asks of the Templates panel: open on a tab, or with the save
// form open. The planner page opens the panel on each request; the panel
// reads the latest one.

import type { SheetCategory } from "./templateSheet";

export type TemplatesTab = SheetCategory | "custom";

/** One request: the tab to show and whether the save form opens; `seq` tells requests apart. */
export interface TemplatesRequest {
  tab: TemplatesTab | null;
  saveForm: boolean;
  seq: number;
}

export class TemplatesRequests {
  private latest: TemplatesRequest = { tab: null, saveForm: false, seq: 0 };
  private taken = 0;
  private readonly listeners = new Set<() => void>();

  get(): TemplatesRequest {
    return this.latest;
  }

  /** The latest request when the panel has not acted on it yet; null otherwise. */
  take(): TemplatesRequest | null {
    if (this.taken === this.latest.seq) return null;
    this.taken = this.latest.seq;
    return this.latest;
  }

  /** Asks for the panel on a tab, or with the save form open. */
  open(tab: TemplatesTab | null, saveForm = false): void {
    this.latest = { tab, saveForm, seq: this.latest.seq + 1 };
    for (const l of [...this.listeners]) l();
  }

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };
}

/** The page's requests, shared by the menu's answers, the planner page and the panel. */
export const templatesRequests = new TemplatesRequests();

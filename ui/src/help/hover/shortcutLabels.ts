// The writer's accelerators as the hover cards show them. The first card
// that needs one reads every accelerator from the shell once; the page keeps
// them until the shortcuts are saved or reset ("qm-shortcuts-changed"),
// when they are read again and every card on screen follows.

import { hostGetShortcuts } from "../../bridge";
import { SHORTCUTS_CHANGED_EVENT } from "../../settings/dialog/model";
import { acceleratorLabel } from "./model/acceleratorLabel";

/** Reads the shortcuts record; null when there is none to read (outside the desktop, or the call failed). */
export type ShortcutsReader = () => Promise<Record<string, unknown> | null>;

/** The accelerators of one page and who is drawing them. */
export class ShortcutLabels {
  private record: Record<string, unknown> | null = null;
  private asked = false;
  /** Counts the readings asked for, so an older answer arriving late never replaces a newer one. */
  private reading = 0;
  private revision = 0;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly read: ShortcutsReader = hostGetShortcuts,
    private readonly events: Pick<Window, "addEventListener"> | null = typeof window === "undefined" ? null : window,
  ) {}

  /** The label of `shortcutId`'s accelerator, or empty (none set, not read yet, or unreadable). */
  label(shortcutId: string | undefined): string {
    if (!shortcutId) return "";
    if (!this.asked) this.load();
    return this.record ? acceleratorLabel(this.record[shortcutId]) : "";
  }

  /** Changes each time the labels do: what a drawing card compares. */
  version(): number {
    return this.revision;
  }

  /** Calls `listener` whenever the labels change; returns the way to stop. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** Drops the kept accelerators and reads them again. */
  reload(): void {
    this.record = null;
    this.changed();
    this.load();
  }

  private load(): void {
    if (!this.asked) {
      // Listened to from the first reading on, open card or not, so that no change is missed.
      this.events?.addEventListener(SHORTCUTS_CHANGED_EVENT, () => this.reload());
    }
    this.asked = true;
    const mine = ++this.reading;
    this.read()
      .catch(() => null)
      .then((record) => {
        if (mine !== this.reading) return;
        this.record = record;
        this.changed();
      });
  }

  private changed(): void {
    this.revision += 1;
    for (const listener of [...this.listeners]) listener();
  }
}

/** The page's labels, shared by every card. */
export const PAGE_SHORTCUT_LABELS = new ShortcutLabels();

/** The label of `shortcutId`'s accelerator as the writer has set it, or empty. */
export function shortcutLabel(shortcutId: string | undefined): string {
  return PAGE_SHORTCUT_LABELS.label(shortcutId);
}

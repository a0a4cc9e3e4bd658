// The open question of the sheet "What this file includes": Save As asks it
// and waits; the sheet on the page draws it and answers. One question at a
// time; a new one cancels the one before.

import type { KeptGroups, StripGroup, StripGroupId } from "./model";

/** What the sheet shows: the chosen file's name, the groups it offers and their first ticks. */
export interface IncludesQuestion {
  readonly fileName: string;
  readonly offered: readonly StripGroup[];
  readonly kept: KeptGroups;
}

/** The sheet's question and its answer: the unticked groups, or null when cancelled. */
export class IncludesSheet {
  private open: { question: IncludesQuestion; answer: (unticked: StripGroupId[] | null) => void } | null = null;
  private asked = 0;
  private readonly listeners = new Set<() => void>();

  /** The question showing, or null. */
  readonly question = (): IncludesQuestion | null => this.open?.question ?? null;

  /** Counts the questions asked, so a sheet shown for a new one starts from its own ticks. */
  readonly serial = (): number => this.asked;

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Shows the sheet; resolves with the unticked groups, or null when it is cancelled. */
  ask(question: IncludesQuestion): Promise<StripGroupId[] | null> {
    this.answer(null);
    return new Promise((resolve) => {
      this.asked++;
      // A copy of its own: the page sees a new question even when the same one is asked again.
      this.open = { question: { ...question }, answer: resolve };
      this.changed();
    });
  }

  /** Answers the question showing (nothing when none is). */
  answer(unticked: StripGroupId[] | null): void {
    const open = this.open;
    if (!open) return;
    this.open = null;
    open.answer(unticked);
    this.changed();
  }

  private changed(): void {
    for (const l of [...this.listeners]) l();
  }
}

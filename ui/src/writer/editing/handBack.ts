// Prose goes back to its card 2 s after the last edit, at once on Ctrl+S, on
// closing and when the planner flushes before a save. A note equal to the one
// last handed back is not handed again, so an untouched card never changes.

/** The delay after the last edit before the prose goes back to the card. */
export const HAND_BACK_DELAY_MS = 2000;

/** What a hand-back needs: the stored form of the editor's content now, and the card's callback. */
export interface HandBackHost {
  /** The editor content as the card would store it, or null when there is no editor. */
  read: () => string | null;
  deliver: (html: string) => void;
  setTimer?: (fn: () => void, ms: number) => unknown;
  clearTimer?: (handle: unknown) => void;
  delayMs?: number;
}

/** The pending hand-back of one editor pane. */
export class HandBack {
  private timer: unknown = null;
  private last: string | null = null;

  constructor(private readonly host: HandBackHost) {}

  /** Takes the content now as what the card already holds (on opening a card). */
  baseline(): void {
    this.cancel();
    this.last = this.host.read();
  }

  /** An edit: the wait of 2 s starts again. */
  edited(): void {
    this.cancel();
    const set = this.host.setTimer ?? ((fn, ms) => setTimeout(fn, ms));
    this.timer = set(() => {
      this.timer = null;
      this.commit();
    }, this.host.delayMs ?? HAND_BACK_DELAY_MS);
  }

  /** True while an edit waits to go back. */
  get pending(): boolean {
    return this.timer !== null;
  }

  /** Hands the content back now unless the card already holds it; answers whether it was handed. */
  commit(): boolean {
    this.cancel();
    const html = this.host.read();
    if (html === null || html === this.last) return false;
    this.last = html;
    this.host.deliver(html);
    return true;
  }

  /** Drops a waiting hand-back. */
  cancel(): void {
    if (this.timer === null) return;
    (this.host.clearTimer ?? ((h) => clearTimeout(h as ReturnType<typeof setTimeout>)))(this.timer);
    this.timer = null;
  }
}

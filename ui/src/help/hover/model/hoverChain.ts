// When hover cards open and close. One chain is shared by the whole page:
// the first card waits for the pointer to rest, but once two cards have been
// shown, moving on to the next control within a few seconds opens its card
// at once, as someone reading the toolbar from end to end expects.

/** A card the chain opens and closes. */
export interface ChainCard {
  show(): void;
  hide(): void;
}

/** The clock and timers the chain runs on (the page's own in the application). */
export interface ChainClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

/** How long the pointer rests before a card opens. */
export const OPEN_DELAY_MS = 1000;
/** How long a card with a link waits after the pointer leaves its control, so the pointer can reach the card. */
export const LINGER_MS = 180;
/** How long the chain stays warm after a card closes. */
export const WARM_MS = 3000;
/** Cards shown in one chain before the next opens without delay. */
export const WARM_AFTER = 2;

const PAGE_CLOCK: ChainClock = {
  now: () => Date.now(),
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

/** The page's chain of hover cards. */
export class HoverChain {
  private shownInChain = 0;
  private warmUntil = 0;
  private open: ChainCard | null = null;
  private pending: { card: ChainCard; handle: unknown } | null = null;
  private closing: unknown = null;

  constructor(private readonly clock: ChainClock = PAGE_CLOCK) {}

  /** The card on screen, if any. */
  get current(): ChainCard | null {
    return this.open;
  }

  /** The pointer entered `card`'s control. */
  enter(card: ChainCard): void {
    if (this.open === card && this.closing !== null) {
      this.cancelClose();
      return;
    }
    if (this.open === card) return;
    this.cancelOpen();
    if (this.open) this.close();
    if (this.isWarm() && this.shownInChain >= WARM_AFTER) {
      this.show(card);
      return;
    }
    this.pending = { card, handle: this.clock.setTimeout(() => this.show(card), OPEN_DELAY_MS) };
  }

  /** The pointer left `card`'s control; a card the pointer may move into (`lingers`) waits a moment first. */
  leave(card: ChainCard, lingers: boolean): void {
    if (this.pending?.card === card) this.cancelOpen();
    if (this.open !== card) return;
    if (!lingers) {
      this.close();
      return;
    }
    this.cancelClose();
    this.closing = this.clock.setTimeout(() => {
      this.closing = null;
      if (this.open === card) this.close();
    }, LINGER_MS);
  }

  /** The pointer entered the card itself. */
  enterCard(card: ChainCard): void {
    if (this.open === card) this.cancelClose();
  }

  /** The pointer left the card itself. */
  leaveCard(card: ChainCard): void {
    if (this.open === card) this.close();
  }

  /** A mouse button went down on `card`'s control, or the card's own link was chosen. */
  press(card: ChainCard): void {
    if (this.pending?.card === card) this.cancelOpen();
    if (this.open === card) this.close();
  }

  /** `card` leaves the page: nothing of it may stay pending. */
  forget(card: ChainCard): void {
    if (this.pending?.card === card) this.cancelOpen();
    if (this.open === card) {
      this.cancelClose();
      this.open = null;
      this.warmUntil = this.clock.now() + WARM_MS;
    }
  }

  private isWarm(): boolean {
    return this.clock.now() < this.warmUntil;
  }

  private show(card: ChainCard): void {
    this.pending = null;
    if (!this.isWarm()) this.shownInChain = 0;
    this.shownInChain += 1;
    // Open cards keep the chain warm however long they stay.
    this.warmUntil = Number.POSITIVE_INFINITY;
    this.open = card;
    card.show();
  }

  private close(): void {
    const card = this.open;
    this.cancelClose();
    this.open = null;
    this.warmUntil = this.clock.now() + WARM_MS;
    card?.hide();
  }

  private cancelOpen(): void {
    if (!this.pending) return;
    this.clock.clearTimeout(this.pending.handle);
    this.pending = null;
  }

  private cancelClose(): void {
    if (this.closing === null) return;
    this.clock.clearTimeout(this.closing);
    this.closing = null;
  }
}

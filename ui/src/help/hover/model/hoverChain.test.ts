import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { HoverChain, type ChainCard } from "./hoverChain";

function card(name: string, shown: string[]): ChainCard & { name: string } {
  return { name, show: () => shown.push(`+${name}`), hide: () => shown.push(`-${name}`) };
}

describe("the hover chain", () => {
  let chain: HoverChain;
  let log: string[];
  let a: ChainCard, b: ChainCard, c: ChainCard, d: ChainCard;

  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(0);
    chain = new HoverChain();
    log = [];
    [a, b, c, d] = ["a", "b", "c", "d"].map((n) => card(n, log));
  });
  afterEach(() => vi.useRealTimers());

  /** Rests on `x` until its card opens, then leaves it. */
  const showAndLeave = (x: ChainCard, restMs = 1000) => {
    chain.enter(x);
    vi.advanceTimersByTime(restMs);
    chain.leave(x, false);
  };

  it("opens nothing for a pointer that rests 0.9 s and leaves", () => {
    chain.enter(a);
    vi.advanceTimersByTime(900);
    chain.leave(a, false);
    vi.advanceTimersByTime(5000);
    expect(log).toEqual([]);
  });

  it("opens the third card at once within 3 s of the second closing, and waits again after 3 s", () => {
    showAndLeave(a);
    vi.advanceTimersByTime(500);
    showAndLeave(b);
    expect(log).toEqual(["+a", "-a", "+b", "-b"]);

    vi.advanceTimersByTime(2900);
    chain.enter(c);
    expect(log.at(-1)).toBe("+c");
    chain.leave(c, false);

    // Past 3 s the delay returns, and the chain counts from one again: the next card waits too.
    vi.advanceTimersByTime(3000);
    chain.enter(d);
    vi.advanceTimersByTime(999);
    expect(log.at(-1)).toBe("-c");
    vi.advanceTimersByTime(1);
    expect(log.at(-1)).toBe("+d");
    chain.leave(d, false);
    chain.enter(a);
    vi.advanceTimersByTime(999);
    expect(log.at(-1)).toBe("-d");
  });

  it("does not count a second card that opened after the chain went cold", () => {
    showAndLeave(a);
    // Entered within the 3 s, but opened only after them: this card starts a new chain.
    vi.advanceTimersByTime(2500);
    showAndLeave(b);
    chain.enter(c);
    expect(log).toEqual(["+a", "-a", "+b", "-b"]);
  });

  it("gives a card with a link 180 ms to be reached, and closes it when the pointer leaves the card", () => {
    chain.enter(a);
    vi.advanceTimersByTime(1000);
    chain.leave(a, true);
    vi.advanceTimersByTime(150);
    chain.enterCard(a);
    vi.advanceTimersByTime(1000);
    expect(log).toEqual(["+a"]);
    chain.leaveCard(a);
    expect(log).toEqual(["+a", "-a"]);

    chain.enter(b);
    vi.advanceTimersByTime(1000);
    chain.leave(b, true);
    vi.advanceTimersByTime(179);
    expect(log.at(-1)).toBe("+b");
    vi.advanceTimersByTime(1);
    expect(log.at(-1)).toBe("-b");
  });

  it("keeps a lingering card open when the pointer comes back to its control", () => {
    chain.enter(a);
    vi.advanceTimersByTime(1000);
    chain.leave(a, true);
    chain.enter(a);
    vi.advanceTimersByTime(1000);
    expect(log).toEqual(["+a"]);
  });

  it("cancels a pending card on a press, and closes an open one", () => {
    chain.enter(a);
    vi.advanceTimersByTime(500);
    chain.press(a);
    vi.advanceTimersByTime(2000);
    expect(log).toEqual([]);
    chain.enter(a);
    vi.advanceTimersByTime(1000);
    chain.press(a);
    expect(log).toEqual(["+a", "-a"]);
  });

  it("closes the open card when another control is entered, and never opens a card that left the page", () => {
    chain.enter(a);
    vi.advanceTimersByTime(1000);
    chain.enter(b);
    expect(log).toEqual(["+a", "-a"]);
    chain.forget(b);
    vi.advanceTimersByTime(2000);
    expect(log).toEqual(["+a", "-a"]);
  });
});

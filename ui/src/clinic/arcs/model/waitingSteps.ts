// The order of an arc's steps. Steps on the story's scenes are listed where
// their cards are; a beat still waiting in Orphan Scenes has no place in the
// story yet, so it is listed after the step its `waitAfter` entry names.

/** One listed step: its place and card, and whether it waits in Orphan Scenes. */
export interface StepCell {
  slot: number;
  stack: number | null;
  uid: string | null;
  waiting: boolean;
}

/** The waiting beats' order: card uid → uid of the step it follows, null for the first. */
export type WaitAfter = Readonly<Record<string, string | null>>;

const HEAD = "\u0000head";

function byPlace(a: StepCell, b: StepCell): number {
  return a.slot - b.slot || (a.stack ?? -1) - (b.stack ?? -1);
}

/**
 * The cells in listed order: sorted by slot and stack (a slot's card before
 * its stack), then each waiting cell put back after the step its entry names
 * (null: at the front), behind the waiting cells already put there. Entries
 * naming a cell not yet placed are retried while a round places any; the rest,
 * and cells without an entry, go last in their sorted order.
 */
export function orderWaitingSteps<T extends StepCell>(cells: readonly T[], waitAfter: WaitAfter | null | undefined): T[] {
  const sorted = [...cells].sort(byPlace);
  const out: T[] = sorted.filter((c) => !c.waiting);
  let pending = sorted.filter((c) => c.waiting && c.uid !== null && waitAfter != null && Object.hasOwn(waitAfter, c.uid));
  const last = sorted.filter((c) => c.waiting && !pending.includes(c));
  const parent = new Map<T, string>();
  const descends = (c: T, anchor: string): boolean => {
    for (let p = parent.get(c); p !== undefined;) {
      if (p === anchor) return true;
      const up = out.find((x) => x.uid === p);
      p = up ? parent.get(up) : undefined;
    }
    return false;
  };
  let placed = true;
  while (placed && pending.length > 0) {
    placed = false;
    const still: T[] = [];
    for (const c of pending) {
      const after = waitAfter![c.uid!];
      const anchor = after === null ? HEAD : after;
      const at = anchor === HEAD ? -1 : out.findIndex((x) => x.uid === anchor);
      if (anchor !== HEAD && at < 0) {
        still.push(c);
        continue;
      }
      let pos = at + 1;
      while (pos < out.length && out[pos].waiting && descends(out[pos], anchor)) pos++;
      out.splice(pos, 0, c);
      parent.set(c, anchor);
      placed = true;
    }
    pending = still;
  }
  return [...out, ...pending.sort(byPlace), ...last];
}

/** The `waitAfter` of a listed order: each waiting uid → the uid listed before it (null for the first); null when nothing waits. */
export function waitAfterMap(ordered: readonly Pick<StepCell, "uid" | "waiting">[]): Record<string, string | null> | null {
  const out: Record<string, string | null> = {};
  let before: string | null = null;
  let any = false;
  for (const c of ordered) {
    if (c.waiting && c.uid !== null) {
      out[c.uid] = before;
      any = true;
    }
    if (c.uid !== null) before = c.uid;
  }
  return any ? out : null;
}

/** The `waitAfter` after a waiting step swaps with its neighbour; null when it cannot move (not waiting, or at that end). */
export function moveWaitingStep(
  ordered: readonly Pick<StepCell, "uid" | "waiting">[],
  uid: string,
  direction: "earlier" | "later",
): Record<string, string | null> | null | undefined {
  const i = ordered.findIndex((c) => c.uid === uid);
  if (i < 0 || !ordered[i].waiting) return undefined;
  const j = direction === "earlier" ? i - 1 : i + 1;
  if (j < 0 || j >= ordered.length) return undefined;
  const next = [...ordered];
  [next[i], next[j]] = [next[j], next[i]];
  return waitAfterMap(next);
}

/** `waitAfter` once a beat is placed: its own entry goes (null when nothing is left); steps after it still follow it. */
export function placedOutOfWaiting(waitAfter: WaitAfter | null | undefined, uid: string): Record<string, string | null> | null {
  if (!waitAfter) return null;
  const out = { ...waitAfter };
  delete out[uid];
  return Object.keys(out).length > 0 ? out : null;
}

/** `waitAfter` recomputed from the listed order without a removed step. */
export function waitAfterWithout(ordered: readonly Pick<StepCell, "uid" | "waiting">[], uid: string): Record<string, string | null> | null {
  return waitAfterMap(ordered.filter((c) => c.uid !== uid));
}

// Where a library card sits on the writer's boards, read from the board list
// the planner keeps in browser storage.

/** One place of a card: a slot of a board (its primary card or one in its stack). */
export interface CardUsage {
  plannerId: string;
  plannerName: string;
  slotIndex: number;
  slotTitle: string | null;
}

function kindsOf(v: unknown): number[] {
  return Array.isArray(v) ? v.filter((k): k is number => typeof k === "number") : [];
}

/** Every card kind's places on the stored boards, in stored order; a record that is not a board list gives none. */
export function usagesFromBoardList(text: string | null | undefined): Map<number, CardUsage[]> {
  const out = new Map<number, CardUsage[]>();
  if (typeof text !== "string") return out;
  let record: unknown;
  try {
    record = JSON.parse(text);
  } catch {
    return out;
  }
  const planners = (record as { planners?: unknown } | null)?.planners;
  if (!Array.isArray(planners)) return out;
  const add = (kind: number, usage: CardUsage) => {
    const list = out.get(kind);
    if (list) list.push(usage);
    else out.set(kind, [usage]);
  };
  for (const board of planners as Record<string, unknown>[]) {
    if (typeof board !== "object" || board === null) continue;
    const slotIds = Array.isArray(board.slotIds) ? board.slotIds : [];
    const stacks = Array.isArray(board.slotStacks) ? board.slotStacks : [];
    const titles = Array.isArray(board.titles) ? board.titles : [];
    const plannerId = typeof board.id === "string" ? board.id : "";
    const plannerName = typeof board.name === "string" ? board.name : "";
    const slots = Math.max(slotIds.length, stacks.length);
    for (let slotIndex = 0; slotIndex < slots; slotIndex++) {
      const title = titles[slotIndex];
      const usage: CardUsage = { plannerId, plannerName, slotIndex, slotTitle: typeof title === "string" ? title : null };
      const primary = slotIds[slotIndex];
      if (typeof primary === "number") add(primary, usage);
      for (const kind of kindsOf(stacks[slotIndex])) add(kind, { ...usage });
    }
  }
  return out;
}

/** How a place is named: the slot's title, else "Scene" and its one-based position. */
export function usageSlotLabel(usage: CardUsage): string {
  const title = usage.slotTitle?.trim() ?? "";
  return title !== "" ? title : `Scene ${usage.slotIndex + 1}`;
}

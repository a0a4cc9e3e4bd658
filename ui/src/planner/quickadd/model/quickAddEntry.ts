// The entries a quick add makes: the id they carry and the fresh, open
// record of a plant and payoff, a story question or a piece of knowledge.

import type { QuickAddKind } from "./quickAddKinds";

/** An id of a quick-added entry: "qa-", the time in milliseconds, "-", and the digits of a random fraction in base 36. */
export function quickAddId(nowMs: number, random: number): string {
  return `qa-${nowMs}-${random.toString(36).slice(2)}`;
}

/** The new entry of `kind` for the trimmed text: the name itself for a character or location, else a fresh open record. */
export function newQuickEntry(kind: QuickAddKind, text: string, id: string): unknown {
  switch (kind) {
    case "character":
    case "location":
      return text;
    case "pp":
      return {
        id,
        name: text,
        type: "object",
        status: "open",
        plantedAt: null,
        appearances: [],
        payoffAt: null,
        notes: "",
        charNames: null,
        stackIdx: null,
      };
    case "sq":
      return {
        id,
        text,
        type: "central",
        status: "open",
        raisedAt: null,
        stages: [],
        answeredAt: null,
        notes: "",
        charNames: null,
        stackIdx: null,
      };
    case "kn":
      return { id, name: text, type: "reveal", status: "open", raisedAt: null, stages: [], resolvedAt: null, notes: "", stackIdx: null };
  }
}

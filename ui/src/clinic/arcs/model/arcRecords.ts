// New arc records and their ids. An id tells where the arc was made: a
// question of the panels carries "sq-" and the time, a plant or a piece of
// knowledge of the panels a random UUID, an arc made on a card its kind's
// prefix, one of the menu's quick add "qa-". Every new record also carries
// `createdAt` (ms), because a UUID holds no time to sort the newest by.

import { newPrefixedId, newUuid } from "../../../kit/ids";
import type { ArcItem } from "../../../planner/model";
import { ARC_KIND_META, type ArcKind } from "./arcKinds";

/** Where an arc is made. */
export type ArcOrigin = "panel" | "card" | "quickAdd";

/** How an id is made: the clock and the two random sources, injectable for tests. */
export interface IdSource {
  now?: () => number;
  prefixed?: (prefix: string, now: number) => string;
  uuid?: () => string;
}

/** A fresh id of an arc of `kind` made from `origin`. */
export function newArcId(kind: ArcKind, origin: ArcOrigin, source: IdSource = {}): string {
  const now = (source.now ?? Date.now)();
  const prefixed = source.prefixed ?? newPrefixedId;
  if (origin === "quickAdd") return prefixed("qa-", now);
  if (origin === "card") return prefixed(`${kind}-`, now);
  return kind === "sq" ? prefixed("sq-", now) : (source.uuid ?? newUuid)();
}

/** The time (ms) inside an id made on the device ("sq-1735312345678-x1y2"); 0 for any other id, such as a UUID. */
export function idTimestamp(id: unknown): number {
  if (typeof id !== "string") return 0;
  const m = /^[A-Za-z]+-(\d{12,})(?:-|$)/.exec(id);
  return m ? Number(m[1]) : 0;
}

/** The empty open record of a kind, without id. */
function blankRecord(kind: ArcKind): ArcItem {
  const type = ARC_KIND_META[kind].newType;
  switch (kind) {
    case "sq":
      return { text: "", type, status: "open", raisedAt: null, answeredAt: null, notes: "", stages: [] };
    case "pp":
      return { name: "", type, status: "open", plantedAt: null, payoffAt: null, appearances: [], notes: "" };
    case "kn":
      return { name: "", type, status: "open", raisedAt: null, resolvedAt: null, stages: [], notes: "" };
  }
}

/** The card an arc is made on. */
export interface ArcCard {
  slot: number;
  /** null for the slot's own card. */
  stack: number | null;
  uid: string | null;
}

/** What a new record is made with. */
export interface NewArcInput {
  origin: ArcOrigin;
  /** The question's text or the item's name. */
  name?: string;
  type?: string;
  /** The board it is made on (panels); ignored for quick add and for knowledge made on a card. */
  boardId?: string | null;
  /** The card it is made on (origin "card"). */
  card?: ArcCard | null;
  /** Knowledge made on a card keeps the whole phrase as its name instead of cutting it to 60 characters. */
  fullName?: boolean;
}

/** Longest knowledge name made on a card, before "…". */
export const CARD_KNOWLEDGE_NAME_MAX = 60;

const START_FIELD: Readonly<Record<ArcKind, string>> = { sq: "raisedAt", pp: "plantedAt", kn: "raisedAt" };

/** A new open record of `kind`, made as `input.origin` says, with a fresh id and `createdAt`. */
export function newArcRecord(kind: ArcKind, input: NewArcInput, source: IdSource = {}): ArcItem {
  const now = (source.now ?? Date.now)();
  const clock = { ...source, now: () => now };
  const out: ArcItem = { id: newArcId(kind, input.origin, clock), ...blankRecord(kind), createdAt: now };
  if (input.type) out.type = input.type;
  const name = input.name ?? "";
  out[kind === "sq" ? "text" : "name"] = name;
  if (input.origin === "quickAdd") {
    out.stackIdx = null;
    if (kind !== "kn") out.charNames = null;
    return out;
  }
  const card = input.origin === "card" ? (input.card ?? null) : null;
  if (card) {
    out[START_FIELD[kind]] = card.slot;
    out.stackIdx = card.stack;
    out.cardUid = card.uid;
  }
  if (kind === "kn" && card) {
    // Knowledge made on a card is active there at once, on whichever board it is read.
    out.stages = [card.slot];
    out.stageStacks = [card.stack];
    out.stageCardUids = [card.uid];
    const chars = [...name];
    if (!input.fullName && chars.length > CARD_KNOWLEDGE_NAME_MAX) {
      out.name = `${chars.slice(0, CARD_KNOWLEDGE_NAME_MAX).join("")}…`;
      out.notes = name;
    }
    return out;
  }
  if (typeof input.boardId === "string" && input.boardId !== "") out.plannerIds = [input.boardId];
  return out;
}

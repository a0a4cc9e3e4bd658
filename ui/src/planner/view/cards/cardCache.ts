// One page-wide cache of card summaries keyed by kind id, filled from the
// library before a board is shown. The library answers through request
// paths "/api/…"; until the content packs answer them the requester gives
// nothing back, and the cards simply stay uncached.

import { SPECIAL_SUMMARIES, type TechniqueSummary } from "../../model/readBoardIntoPage";
import { isPsychKind, psychCardIdOf, psychKindOf, type CardKind } from "../../model/cardKinds";
import { isPlainObject } from "../../../kit/json";
import { psychToTechniqueSdt } from "../../../library/sdt";

/** One library request: GET without a body, POST with a JSON body; the parsed answer, or null. */
export type LibraryRequest = (path: string, init?: { method: "POST"; body: unknown }) => Promise<unknown>;

/** The requester used until the content packs answer: every request answers nothing. */
export const offlineLibrary: LibraryRequest = async () => null;

export const TECHNIQUE_BATCH = 40;

/** True for a kind whose summary comes from the library: a technique or a psychology card. */
export function isLibraryCard(kind: CardKind | null | undefined): boolean {
  return typeof kind === "number" && (kind > 0 || kind <= -100000);
}

function text(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function num(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

function word(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** A technique card of the library as a summary; null when it has no whole-number id above 0. */
export function techniqueSummaryOf(raw: unknown): TechniqueSummary | null {
  if (!isPlainObject(raw)) return null;
  const id = raw.id;
  if (typeof id !== "number" || !Number.isInteger(id) || id <= 0) return null;
  return {
    id,
    name: text(raw.name),
    techniqueNumber: text(raw.techniqueNumber) || (typeof raw.techniqueNumber === "number" ? String(raw.techniqueNumber) : ""),
    categoryName: text(raw.categoryName),
    lensColor: typeof raw.lensColor === "string" ? raw.lensColor : null,
    pacingDelta: word(raw.pacingDelta),
    cognitiveLoad: word(raw.cognitiveLoad),
    powerSuspense: num(raw.powerSuspense),
    definition: text(raw.definition),
  };
}

/** A psychology card of the library as a summary under its board kind id; speed, demand and tension come from its powers. */
export function psychSummaryOf(raw: unknown): TechniqueSummary | null {
  if (!isPlainObject(raw)) return null;
  const id = raw.id;
  if (typeof id !== "number" || !Number.isInteger(id) || id < 0) return null;
  const sdt = psychToTechniqueSdt(raw);
  return {
    id: psychKindOf(id),
    name: text(raw.title),
    techniqueNumber: typeof raw.cardNum === "number" ? String(raw.cardNum) : text(raw.cardNum),
    categoryName: text(raw.lensName),
    lensColor: typeof raw.lensColor === "string" ? raw.lensColor : null,
    pacingDelta: sdt.pacingDelta,
    cognitiveLoad: sdt.cognitiveLoad,
    powerSuspense: sdt.powerSuspense,
    definition: text(raw.definition),
  };
}

/** The card cache of the page. */
export class CardCache {
  private readonly byKind = new Map<CardKind, TechniqueSummary>();
  private readonly listeners = new Set<() => void>();
  private versionValue = 0;

  constructor(private request: LibraryRequest = offlineLibrary) {
    for (const [k, v] of SPECIAL_SUMMARIES) this.byKind.set(k, v);
  }

  /** Replaces the requester (the content packs plug in here). */
  setRequester(request: LibraryRequest): void {
    this.request = request;
  }

  /** The summary of a kind, or undefined while it is not known. */
  get(kind: CardKind | null | undefined): TechniqueSummary | undefined {
    return typeof kind === "number" ? this.byKind.get(kind) : undefined;
  }

  has(kind: CardKind): boolean {
    return this.byKind.has(kind);
  }

  /** Stores a summary; any uid it carries is dropped. */
  put(summary: TechniqueSummary & { uid?: unknown }): void {
    const { uid: _uid, ...clean } = summary;
    void _uid;
    this.byKind.set(clean.id, clean);
    this.versionValue++;
    for (const l of this.listeners) l();
  }

  /** A number that grows whenever a summary is stored. */
  get version(): number {
    return this.versionValue;
  }

  /** Calls `listener` whenever a summary is stored; returns the unsubscribe function. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Fetches the technique ids above 0 not yet cached, in batches of 40 in the given order; failures leave them uncached. */
  async fetchTechniques(ids: readonly CardKind[]): Promise<void> {
    const wanted: number[] = [];
    for (const id of ids) if (id > 0 && !this.byKind.has(id) && !wanted.includes(id)) wanted.push(id);
    for (let i = 0; i < wanted.length; i += TECHNIQUE_BATCH) {
      const batch = wanted.slice(i, i + TECHNIQUE_BATCH);
      try {
        const answer = await this.request(`/api/techniques/batch?ids=${batch.join(",")}`);
        const data = isPlainObject(answer) && Array.isArray(answer.data) ? answer.data : [];
        for (const raw of data) {
          const s = techniqueSummaryOf(raw);
          if (s) this.put(s);
        }
      } catch {
        // A failed answer leaves the cards uncached; they show by kind until asked again.
      }
    }
  }

  /** Fetches every distinct library id not cached: techniques in batches, psychology cards in one request, side by side. */
  async fetchCards(ids: readonly (CardKind | null | undefined)[]): Promise<void> {
    const distinct = [...new Set(ids.filter((k): k is number => typeof k === "number" && isLibraryCard(k) && !this.byKind.has(k)))];
    const techniques = distinct.filter((k) => k > 0);
    const psych = distinct.filter((k) => isPsychKind(k)).map((k) => psychCardIdOf(k)!);
    const psychRequest = async () => {
      if (psych.length === 0) return;
      try {
        const answer = await this.request("/api/psych-cards/by-ids", { method: "POST", body: { ids: psych } });
        const data = Array.isArray(answer) ? answer : isPlainObject(answer) && Array.isArray(answer.data) ? answer.data : [];
        for (const raw of data) {
          const s = psychSummaryOf(raw);
          if (s) this.put(s);
        }
      } catch {
        // As for techniques: nothing cached, nothing shown.
      }
    };
    await Promise.all([this.fetchTechniques(techniques), psychRequest()]);
  }
}

/** Every kind id on a board's slots and stacks. */
export function boardKinds(board: { slotIds?: unknown; slotStacks?: unknown }): CardKind[] {
  const out: CardKind[] = [];
  const ids = Array.isArray(board.slotIds) ? board.slotIds : [];
  for (const k of ids) if (typeof k === "number") out.push(k);
  const stacks = Array.isArray(board.slotStacks) ? board.slotStacks : [];
  for (const s of stacks) if (Array.isArray(s)) for (const k of s) if (typeof k === "number") out.push(k);
  return out;
}

/** The page-wide cache every view shares. */
export const pageCardCache = new CardCache();

/** A card's speed, demand and tension: `s` and `w` are texts or null, `t` a finite number or null. */
export interface Swt {
  s: string | null;
  w: string | null;
  t: number | null;
}

/** One manual override: the values in force and the library's own, kept to go back to. */
export interface SwtOverride extends Swt {
  card: Swt;
}

function swtText(v: unknown): string | null {
  return typeof v === "string" ? v : null;
}

function swtNumber(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

/** A speed/demand/tension record read leniently. */
export function normaliseSwt(v: unknown): Swt {
  const o = isPlainObject(v) ? v : {};
  return { s: swtText(o.s), w: swtText(o.w), t: swtNumber(o.t) };
}

/** The manual overrides of a project file: only entries with a non-empty key and an object value, both levels normalised. */
export function normaliseSdtManual(value: unknown): Record<string, SwtOverride> {
  const out: Record<string, SwtOverride> = {};
  if (!isPlainObject(value)) return out;
  for (const [uid, entry] of Object.entries(value)) {
    if (uid === "" || !isPlainObject(entry)) continue;
    out[uid] = { ...normaliseSwt(entry), card: normaliseSwt(entry.card) };
  }
  return out;
}

/** The three speed, demand and tension fields of a card. */
export interface SwtFields {
  pacingDelta: unknown;
  cognitiveLoad: unknown;
  powerSuspense: unknown;
}

/** A card's speed, demand and tension as a record. */
export function swtOf(card: SwtFields): Swt {
  return { s: swtText(card.pacingDelta), w: swtText(card.cognitiveLoad), t: swtNumber(card.powerSuspense) };
}

/** The card with other speed, demand and tension; the same card when all three are equal. */
export function withSwt<T extends SwtFields>(card: T, swt: Swt): T {
  const now = swtOf(card);
  if (now.s === swt.s && now.w === swt.w && now.t === swt.t) return card;
  return { ...card, pacingDelta: swt.s, cognitiveLoad: swt.w, powerSuspense: swt.t };
}

/** A placed card: a summary with the uid that stays with it (its own, else the given one, else a new one). */
export function placeSummary(
  summary: TechniqueSummary & { uid?: unknown },
  uid?: string | null,
  newId: () => string = () => crypto.randomUUID(),
): TechniqueSummary & { uid: string } {
  const own = typeof summary.uid === "string" && summary.uid !== "" ? summary.uid : null;
  return { ...summary, uid: own ?? uid ?? newId() };
}

/** The summary of a placed card, without its uid. */
export function unplaceCard(card: TechniqueSummary & { uid?: unknown }): TechniqueSummary {
  const { uid: _uid, ...rest } = card;
  void _uid;
  return rest;
}

/** The summary as a new card: a new uid. */
export function freshCard(summary: TechniqueSummary, newId: () => string = () => crypto.randomUUID()): TechniqueSummary & { uid: string } {
  return { ...unplaceCard(summary), uid: newId() };
}

/**
 * A card's manual speed, demand and tension set (or cleared with null). The
 * override keeps the library values from an earlier override, else the
 * card's current ones, so clearing always goes back to the library's own.
 */
export function setManualSwt(
  overrides: Readonly<Record<string, SwtOverride>>,
  uid: string,
  current: Swt,
  swt: Swt | null,
): { overrides: Record<string, SwtOverride>; values: Swt } {
  const next = { ...overrides };
  const kept = overrides[uid]?.card ?? current;
  if (swt === null) {
    delete next[uid];
    return { overrides: next, values: kept };
  }
  next[uid] = { ...swt, card: kept };
  return { overrides: next, values: swt };
}

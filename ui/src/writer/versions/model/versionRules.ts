// The rules by which a beat's list of versions changes: the caps on takes and
// automatic copies, moving between drafts, deleting, renaming, replacing the
// text by a take and landing a reviewed text. Every function is pure and
// returns a new list, newest first; the caller stores it and shows the text.

import { noteHasText } from "../../model/finalizeNoteHtml";
import {
  DRAFT_STAGES,
  MAX_AUTO_COPIES,
  MAX_KIND_LENGTH,
  MAX_TAKES,
  draftLabel,
  isAuto,
  isDraft,
  isTake,
  stageIndex,
  type BeatVersion,
  type LandMode,
} from "./beatVersion";

const DAY_MONTH = new Intl.DateTimeFormat("en-GB", { day: "numeric", month: "short" });
const DAY_MONTH_TIME = new Intl.DateTimeFormat("en-GB", {
  day: "numeric",
  month: "short",
  hour: "2-digit",
  minute: "2-digit",
  hour12: false,
});

/** A local date as day and short month ("5 Mar"). */
export function dayMonth(ms: number): string {
  return DAY_MONTH.format(new Date(ms));
}

/** A local date and time as day, short month, two-digit hour and minute ("5 Mar, 14:03"). */
export function dayMonthTime(ms: number): string {
  return DAY_MONTH_TIME.format(new Date(ms));
}

// The entries of one kind beyond `max`, oldest first to go; `keep` are never removed.
function trimOldest(
  list: readonly BeatVersion[],
  of: (v: BeatVersion) => boolean,
  max: number,
  keep: ReadonlySet<BeatVersion>,
): BeatVersion[] {
  const counted = list.filter(of);
  if (counted.length <= max) return [...list];
  const removable = counted
    .map((v, i) => ({ v, i }))
    .filter(({ v }) => !keep.has(v))
    // Oldest first; of two kept at the same moment the later in the list goes first.
    .sort((a, b) => a.v.ts - b.v.ts || b.i - a.i);
  const drop = new Set(removable.slice(0, counted.length - max).map(({ v }) => v));
  return list.filter((v) => !drop.has(v));
}

/** The list with at most ten takes: the oldest takes beyond ten are removed; drafts, automatic copies and `keep` are untouched. */
export function capTakes(list: readonly BeatVersion[], keep: ReadonlySet<BeatVersion> = new Set()): BeatVersion[] {
  return trimOldest(list, isTake, MAX_TAKES, keep);
}

/** The list with at most five automatic copies, the oldest beyond five removed. */
export function capAutoCopies(list: readonly BeatVersion[]): BeatVersion[] {
  return trimOldest(list, isAuto, MAX_AUTO_COPIES, new Set());
}

/**
 * The list after leaving a beat: a "Before edits" copy of the text at opening
 * goes in front when that text has words, was changed, and is not already kept.
 */
export function addAutoCopy(list: readonly BeatVersion[], opening: string, current: string, now: number): BeatVersion[] {
  if (!noteHasText(opening) || opening === current || list.some((v) => v.html === opening)) return [...list];
  return capAutoCopies([{ ts: now, label: `Before edits · ${dayMonthTime(now)}`, html: opening, auto: true }, ...list]);
}

/** The take that saving one more would remove (the oldest of ten), or null while there is room. */
export function takeThatGoes(list: readonly BeatVersion[]): BeatVersion | null {
  const takes = list.filter(isTake);
  if (takes.length < MAX_TAKES) return null;
  const probe: BeatVersion = { ts: Number.POSITIVE_INFINITY, label: "", html: "" };
  const after = capTakes([probe, ...list], new Set([probe]));
  return list.find((v) => !after.includes(v)) ?? null;
}

/** The warning shown before a take replaces the oldest of ten. */
export function takeCapWarning(oldest: BeatVersion): string {
  return `A beat keeps ten takes. Saving this one removes the oldest, “${oldest.label}”.`;
}

/** What the writer gives for a new take. */
export interface NewTake {
  label: string;
  kind?: string | null;
  html: string;
  fromStage: string;
  now: number;
}

/** The list with a new named take in front (an eleventh removes the oldest take); unchanged when the name is blank. */
export function saveTake(list: readonly BeatVersion[], take: NewTake): BeatVersion[] {
  const label = take.label.trim();
  if (label === "") return [...list];
  const entry: BeatVersion = { ts: take.now, label, html: take.html, fromStage: take.fromStage };
  const kind = (take.kind ?? "").trim().slice(0, MAX_KIND_LENGTH);
  if (kind !== "") entry.kind = kind;
  return capTakes([entry, ...list], new Set([entry]));
}

/** The saved entry of a draft stage (the newest when several), or null. */
export function savedDraft(list: readonly BeatVersion[], stage: string): BeatVersion | null {
  return list.find((v) => v.stage === stage) ?? null;
}

/** What moving to another draft asks for. */
export interface DraftMove {
  target: string;
  mode: "copy" | "blank";
  /** The live stage before the move. */
  live: string;
  /** The editor's text now. */
  current: string;
  /** The text when the beat was opened. */
  opening: string;
  now: number;
}

/** The outcome of a move: the new list, the text the editor shows (committed at once), the new live stage. */
export interface DraftMoveResult {
  list: BeatVersion[];
  html: string;
  stage: string;
  /** Set when the live draft kept its text from opening and the edits carried on into the new one. */
  split: { kept: string; carried: string } | null;
}

/** A move between drafts; null when the target is already live. */
export function moveToDraft(list: readonly BeatVersion[], move: DraftMove): DraftMoveResult | null {
  if (move.target === move.live) return null;
  const existing = savedDraft(list, move.target);
  let frozen = move.current;
  let split = false;
  if (move.mode === "copy" && !existing && noteHasText(move.opening) && move.opening !== move.current) {
    frozen = move.opening;
    split = true;
  }
  const entry: BeatVersion = { ts: move.now, stage: move.live, html: frozen, label: `${draftLabel(move.live)} · ${dayMonth(move.now)}` };
  const next = [entry, ...list.filter((v) => v.stage !== move.live)];
  const html = existing ? existing.html : move.mode === "blank" ? "" : move.current;
  return { list: next, html, stage: move.target, split: split ? { kept: move.live, carried: move.target } : null };
}

/** The list with a draft's saved text replaced by `html` (after a split, the edits go into the earlier draft too). */
export function putChangesInDraft(list: readonly BeatVersion[], stage: string, html: string): BeatVersion[] {
  return list.map((v) => (v.stage === stage ? { ...v, html } : v));
}

/** The stage after the highest stage that is live or saved; null past the eighth. */
export function nextDraftStage(list: readonly BeatVersion[], live: string): string | null {
  let highest = stageIndex(live);
  for (const v of list) if (isDraft(v)) highest = Math.max(highest, stageIndex(v.stage));
  return highest + 1 < DRAFT_STAGES.length ? DRAFT_STAGES[highest + 1] : null;
}

/** The draft the writer moves to when the live one is deleted: the saved draft of the highest other stage. */
export function deleteFallback(list: readonly BeatVersion[], live: string): BeatVersion | null {
  let best: BeatVersion | null = null;
  for (const v of list) {
    if (!isDraft(v) || v.stage === live) continue;
    if (best === null || stageIndex(v.stage) > stageIndex(best.stage)) best = v;
  }
  return best;
}

/** The outcome of deleting the live draft: the list without it and without the fallback's entry, and the fallback's text and stage; null with no other saved draft. */
export function deleteLiveDraft(list: readonly BeatVersion[], live: string): { list: BeatVersion[]; html: string; stage: string } | null {
  const fallback = deleteFallback(list, live);
  if (!fallback || fallback.stage === undefined) return null;
  return { list: list.filter((v) => v !== fallback && v.stage !== live), html: fallback.html, stage: fallback.stage };
}

/** The armed message of deleting the live draft. */
export function deleteDraftWarning(live: string, fallback: string): string {
  const n = stageIndex(live) + 1;
  const m = stageIndex(fallback) + 1;
  return `Draft ${n} and everything written in it go, and you move to Draft ${m}. Takes made during Draft ${n} stay. The other draft numbers do not change.`;
}

/** The list without the take (or automatic copy) kept at `ts`. */
export function deleteTake(list: readonly BeatVersion[], ts: number): BeatVersion[] {
  return list.filter((v) => isDraft(v) || v.ts !== ts);
}

/** The list with the version kept at `ts` renamed; a blank name changes nothing; a renamed automatic copy becomes a take. */
export function renameVersion(list: readonly BeatVersion[], ts: number, name: string): BeatVersion[] {
  const label = name.trim();
  if (label === "") return [...list];
  return list.map((v) => {
    if (v.ts !== ts) return v;
    const out: BeatVersion = { ...v, label };
    delete out.auto;
    return out;
  });
}

/** Replacing the current text by a take: the current text, when it has words, is first kept as a take. */
export function replaceWithTake(
  list: readonly BeatVersion[],
  take: BeatVersion,
  at: { current: string; live: string; now: number },
): { list: BeatVersion[]; html: string } {
  if (!noteHasText(at.current)) return { list: [...list], html: take.html };
  const kept: BeatVersion = {
    ts: at.now,
    label: `Replaced by "${take.label}" · ${dayMonth(at.now)}`,
    html: at.current,
    fromStage: at.live,
  };
  return { list: capTakes([kept, ...list], new Set([kept, take])), html: take.html };
}

/** A reviewed text to put into a beat. */
export interface LandRequest {
  mode: LandMode;
  targetStage: string;
  currentHtml: string;
  mergedHtml: string;
  at: number;
  label: string;
}

/** The list after landing, the note to write and the stage to set. */
export interface Landed {
  list: BeatVersion[];
  noteHtml: string;
  stage: string;
  landed: LandMode;
}

/** A reviewed text landed as a take beside the current note, or as the next draft with the current text kept as the target's draft. */
export function landInList(list: readonly BeatVersion[], req: LandRequest): Landed {
  const next = DRAFT_STAGES[Math.min(DRAFT_STAGES.length - 1, stageIndex(req.targetStage) + 1)];
  if (req.mode === "take" || next === req.targetStage) {
    const take: BeatVersion = { ts: req.at, label: req.label, html: req.mergedHtml, fromStage: req.targetStage };
    return { list: capTakes([take, ...list], new Set([take])), noteHtml: req.currentHtml, stage: req.targetStage, landed: "take" };
  }
  const keep = list.some((v) => v.stage === req.targetStage)
    ? [...list]
    : [{ ts: req.at, label: draftLabel(req.targetStage), html: req.currentHtml, stage: req.targetStage }, ...list];
  return { list: keep, noteHtml: req.mergedHtml, stage: next, landed: "draft" };
}

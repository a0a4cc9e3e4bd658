// One kept version of a beat's prose and the vocabulary around it: drafts
// (the text of one revision stage), takes (alternatives kept beside the
// drafts) and automatic "Before edits" copies.

import { DRAFT_LABELS, DRAFT_STAGES, normStatus } from "../../../planner/model";

/** One kept version; `ts` is also its identity in the beat's list. */
export interface BeatVersion {
  ts: number;
  label: string;
  html: string;
  stage?: string;
  fromStage?: string;
  auto?: boolean;
  kind?: string;
}

/** The mode of a landed review text or of a new draft. */
export type LandMode = "take" | "draft";

export { DRAFT_STAGES, DRAFT_LABELS };

export const MAX_DRAFTS = 8;
export const MAX_TAKES = 10;
export const MAX_AUTO_COPIES = 5;
/** Longest custom take type. */
export const MAX_KIND_LENGTH = 28;
const MAX_LABEL_LENGTH = 200;

/** The offered take types, by group. */
export const TAKE_KIND_GROUPS: readonly { group: string; kinds: readonly string[] }[] = [
  {
    group: "Tone",
    kinds: [
      "More romantic",
      "More tender",
      "Darker",
      "Lighter",
      "Funnier",
      "More tense",
      "More violent",
      "More restrained",
      "More melancholy",
      "More hopeful",
    ],
  },
  {
    group: "Dialogue & action",
    kinds: ["Dialogue-heavy", "Less dialogue", "More action", "More interior", "More subtext", "More explicit"],
  },
  { group: "Pace & length", kinds: ["Faster pace", "Slower pace", "Shorter", "Longer", "Tighter edit"] },
  { group: "Point of view", kinds: ["Different POV", "Other character leads", "Different setting", "Different time"] },
  {
    group: "Stakes & structure",
    kinds: [
      "Higher stakes",
      "Lower stakes",
      "More conflict",
      "Different opening",
      "Different ending",
      "Stronger hook",
      "Cliffhanger",
      "A twist",
      "Reveal earlier",
      "Reveal later",
    ],
  },
  { group: "Prose", kinds: ["Plainer prose", "Richer prose", "More lyrical", "More description", "Experimental"] },
];

/** True for one of the eight draft stages. */
export function isDraftStage(stage: unknown): stage is string {
  return typeof stage === "string" && DRAFT_STAGES.includes(stage);
}

/** The live draft of a card status: its stage when it is one of the eight drafts, else "draft1". */
export function effectiveStage(status: string | null | undefined): string {
  const stage = normStatus(status);
  return isDraftStage(stage) ? stage : "draft1";
}

/** The position 0-7 of a draft stage; 0 for anything else. */
export function stageIndex(stage: string | null | undefined): number {
  const i = typeof stage === "string" ? DRAFT_STAGES.indexOf(stage) : -1;
  return i < 0 ? 0 : i;
}

/** "Draft N" for a stage. */
export function draftLabel(stage: string | null | undefined): string {
  return DRAFT_LABELS[stageIndex(stage)];
}

/** True for a draft entry (it has a stage). */
export function isDraft(v: BeatVersion): boolean {
  return typeof v.stage === "string";
}

/** True for an automatic copy. */
export function isAuto(v: BeatVersion): boolean {
  return !isDraft(v) && v.auto === true;
}

/** True for a take: neither a draft nor an automatic copy. */
export function isTake(v: BeatVersion): boolean {
  return !isDraft(v) && v.auto !== true;
}

function text(v: unknown, max: number): string | undefined {
  return typeof v === "string" ? v.slice(0, max) : undefined;
}

/** One stored entry as a version, or null when it has no time or no text field. */
export function normaliseBeatVersion(raw: unknown): BeatVersion | null {
  if (typeof raw !== "object" || raw === null || Array.isArray(raw)) return null;
  const r = raw as Record<string, unknown>;
  if (typeof r.ts !== "number" || !Number.isFinite(r.ts)) return null;
  if (typeof r.html !== "string") return null;
  const out: BeatVersion = { ts: r.ts, label: text(r.label, MAX_LABEL_LENGTH) ?? "", html: r.html };
  if (isDraftStage(r.stage)) out.stage = r.stage;
  if (isDraftStage(r.fromStage)) out.fromStage = r.fromStage;
  if (r.auto === true) out.auto = true;
  const kind = text(r.kind, MAX_KIND_LENGTH)?.trim();
  if (kind) out.kind = kind;
  return out;
}

/** A stored list as versions: malformed entries dropped; anything but an array is an empty list. */
export function normaliseBeatVersions(raw: unknown): BeatVersion[] {
  if (!Array.isArray(raw)) return [];
  const out: BeatVersion[] = [];
  for (const entry of raw) {
    const v = normaliseBeatVersion(entry);
    if (v) out.push(v);
  }
  return out;
}

/** A stored JSON text as versions; an unreadable text is an empty list. */
export function parseBeatVersions(text: string | null | undefined): BeatVersion[] {
  if (!text) return [];
  try {
    return normaliseBeatVersions(JSON.parse(text));
  } catch {
    return [];
  }
}

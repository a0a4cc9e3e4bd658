// What the "Drafts & takes" panel and the audition list: the rows of each
// column in their order, and the sentences built from them.

import { noteWordCount } from "../../model/noteWordCount";
import { DRAFT_STAGES, MAX_DRAFTS, draftLabel, isDraft, stageIndex, type BeatVersion } from "./beatVersion";
import { nextDraftStage } from "./versionRules";

/** One row of the Drafts column. */
export interface DraftRow {
  stage: string;
  label: string;
  live: boolean;
  saved: BeatVersion | null;
}

/** The stages that are live or saved, in stage order. */
export function draftRows(list: readonly BeatVersion[], live: string): DraftRow[] {
  const rows: DraftRow[] = [];
  for (const stage of DRAFT_STAGES) {
    const saved = list.find((v) => v.stage === stage) ?? null;
    if (stage === live || saved) rows.push({ stage, label: draftLabel(stage), live: stage === live, saved });
  }
  return rows;
}

/** "N of 8 used" for the drafts that are live or saved. */
export function draftsUsedText(list: readonly BeatVersion[], live: string): string {
  return `${draftRows(list, live).length} of ${MAX_DRAFTS} used`;
}

/** Words joined with ", " and a final " and ". */
export function joinWithAnd(words: readonly string[]): string {
  if (words.length <= 1) return words.join("");
  return `${words.slice(0, -1).join(", ")} and ${words[words.length - 1]}`;
}

/** The note about earlier drafts with no saved text here; null when every earlier stage is saved. */
export function missingDraftsNote(list: readonly BeatVersion[], live: string): string | null {
  const missing = DRAFT_STAGES.slice(0, stageIndex(live)).filter((s) => !list.some((v) => v.stage === s));
  if (missing.length === 0) return null;
  const labels = missing.map((s) => draftLabel(s));
  return `${joinWithAnd(labels)} ${labels.length === 1 ? "is" : "are"} not saved here. Work written before this was fixed may still be in a backup: File ▸ Auto Backup ▸ Restore Earlier Version.`;
}

/** The new-draft buttons, or the limit sentence when no stage is left. */
export type NewDraftOffer = { kind: "offer"; stage: string; copyTitle: string; blankTitle: string } | { kind: "limit"; text: string };

/** What the panel offers below the drafts. */
export function newDraftOffer(list: readonly BeatVersion[], live: string): NewDraftOffer {
  const next = nextDraftStage(list, live);
  if (next === null) return { kind: "limit", text: "8 drafts is the limit for one beat." };
  const n = stageIndex(next) + 1;
  return {
    kind: "offer",
    stage: next,
    copyTitle: `Start Draft ${n} as a copy of Draft ${stageIndex(live) + 1}`,
    blankTitle: `Start Draft ${n} as an empty page`,
  };
}

/** The split note and its button after a copy that kept the opening text. */
export function splitNote(kept: string, carried: string): { text: string; button: string; title: string } {
  const m = stageIndex(kept) + 1;
  const n = stageIndex(carried) + 1;
  return {
    text: `Draft ${m} is kept as it was when you opened this beat. Your changes carry on in Draft ${n}.`,
    button: `Put my changes in Draft ${m} too`,
    title: `Had you finished Draft ${m} before starting Draft ${n}? This puts your changes in it.`,
  };
}

/** The entries of the Takes column: takes and automatic copies, those of the live draft (or of no draft) first, newest first within each. */
export function orderedTakes(list: readonly BeatVersion[], live: string, kind: string | null = null): BeatVersion[] {
  const takes = list.filter((v) => !isDraft(v) && (kind === null || v.kind === kind));
  const first = (v: BeatVersion) => (v.fromStage === undefined || v.fromStage === live ? 0 : 1);
  return takes
    .map((v, i) => ({ v, i }))
    .sort((a, b) => first(a.v) - first(b.v) || b.v.ts - a.v.ts || a.i - b.i)
    .map(({ v }) => v);
}

/** The take types in use, in first-seen order, for the type filter. */
export function kindsInUse(list: readonly BeatVersion[]): string[] {
  const out: string[] = [];
  for (const v of list) if (!isDraft(v) && v.kind && !out.includes(v.kind)) out.push(v.kind);
  return out;
}

/** "From Draft N · " for a take made during a known draft, else "". */
export function fromDraftPrefix(v: BeatVersion): string {
  return v.fromStage ? `From ${draftLabel(v.fromStage)} · ` : "";
}

/** One choice of an audition column. */
export interface AuditionOption {
  /** "live", "draft:<stage>" or "take:<ts>:<position>". */
  id: string;
  group: "Drafts" | "Takes";
  label: string;
  html: string;
  ts: number | null;
  kind: "live" | "draft" | "take";
  stage: string | null;
  version: BeatVersion | null;
}

/** The audition choices: the live text and every saved draft in stage order, then every take as the panel lists them. */
export function auditionOptions(list: readonly BeatVersion[], live: string, current: string): AuditionOption[] {
  const out: AuditionOption[] = [
    {
      id: "live",
      group: "Drafts",
      label: `${draftLabel(live)} (current)`,
      html: current,
      ts: null,
      kind: "live",
      stage: live,
      version: null,
    },
  ];
  for (const stage of DRAFT_STAGES) {
    if (stage === live) continue;
    const saved = list.find((v) => v.stage === stage);
    if (saved)
      out.push({
        id: `draft:${stage}`,
        group: "Drafts",
        label: draftLabel(stage),
        html: saved.html,
        ts: saved.ts,
        kind: "draft",
        stage,
        version: saved,
      });
  }
  orderedTakes(list, live).forEach((v, i) => {
    const from = v.fromStage ? ` · from ${draftLabel(v.fromStage)}` : "";
    out.push({
      id: `take:${v.ts}:${i}`,
      group: "Takes",
      label: `${v.label}${from}`,
      html: v.html,
      ts: v.ts,
      kind: "take",
      stage: null,
      version: v,
    });
  });
  return out;
}

/** The words of a version's text: white-space-separated pieces, paragraph and line breaks counting as white space. */
export function versionWords(html: string): number {
  return noteWordCount(html);
}

// Where each returned scene lands: found by its beat id on the active board,
// compared with what the export sent and with the drafts written since.

import type { Board } from "../../../planner/model";
import { beatPlaces, draftLabel, isDraftStage, stageIndex, type BeatPlace, type BeatVersion } from "../../../writer/versions";
import { beatPlainText } from "../../compile/noteToParas";
import { textHash, type ExportSnapshot } from "../../compile/exportSnapshot";
import type { ReturnedBeat, Review } from "./reviewModel";

export type PlanKind = "clean" | "parked" | "conflict" | "superseded" | "orphaned" | "unknown";

export interface BeatPlan {
  id: string;
  kind: PlanKind;
  targetStage: string | null;
  liveStage: string | null;
  sentStage: string | null;
  applyAs: "draft" | "take" | null;
  drifted: boolean;
  untracked: boolean;
  revisions: number;
  comments: number;
  note: string;
}

/** A returned scene with its plan and where it stands. */
export interface PlannedBeat {
  beat: ReturnedBeat;
  plan: BeatPlan;
  /** The slot or stack title, else "Scene " and the slot number; "" when not found. */
  title: string;
  place: BeatPlace | null;
  /** The live note, or "" when not found. */
  noteHtml: string;
  /** The hash of the beat's text when it was sent, or null with no record of it. */
  sentHash: string | null;
}

export const PLAN_STATES: Record<PlanKind, { label: string; blurb: string }> = {
  clean: { label: "Ready", blurb: "Applies cleanly." },
  parked: { label: "Ready", blurb: "Applies to the draft it was made from." },
  conflict: { label: "Conflict", blurb: "You changed this scene too." },
  superseded: { label: "Superseded", blurb: "You have written past this draft." },
  orphaned: { label: "Scene gone", blurb: "This scene is no longer in the project." },
  unknown: { label: "Unknown", blurb: "No record of this export." },
};

export const NOTHING_MATCHES = "Nothing in that document matches this project. It may have been exported from a different book.";
export const NO_CHANGES = "No changes found in that document.";

function noteAt(board: Board, place: BeatPlace): string {
  if (place.stack === null) {
    const v = board.notes?.[place.slot];
    return typeof v === "string" ? v : "";
  }
  const list = (board.stackNotes as unknown[] | undefined)?.[place.slot];
  const v = Array.isArray(list) ? list[place.stack] : undefined;
  return typeof v === "string" ? v : "";
}

/** The plans of every returned beat against `board`, with the versions kept for each located beat. */
export function planReview(
  review: Review,
  board: Board,
  snapshots: readonly ExportSnapshot[],
  versionsOf: (beatId: string) => readonly BeatVersion[],
): PlannedBeat[] {
  const places = beatPlaces([board]);
  const snapshot = review.exportId === null ? undefined : snapshots.find((s) => s.exportId === review.exportId);
  const sent = new Map(snapshot?.beats.map((b) => [b.id, b]) ?? []);
  return review.beats.map((beat) => {
    const base = { id: beat.id, revisions: beat.revisions.length, comments: beat.comments.length, drifted: false };
    const place = places.get(beat.id) ?? null;
    const record = sent.get(beat.id);
    const sentHash = record?.hash ?? null;
    const untracked = record !== undefined && textHash(beat.sent.join("\n")) !== record.hash;
    const empty = { targetStage: null, liveStage: null, sentStage: null, applyAs: null, untracked };
    if (place === null) {
      return {
        beat,
        title: "",
        place,
        noteHtml: "",
        sentHash,
        plan: { ...base, ...empty, kind: "orphaned", note: "This scene is no longer in the project." },
      };
    }
    const noteHtml = noteAt(board, place);
    const title = place.title.trim() || `Scene ${place.slot + 1}`;
    const live = place.liveStage;
    if (record === undefined) {
      return {
        beat,
        title,
        place,
        noteHtml,
        sentHash,
        plan: {
          ...base,
          ...empty,
          liveStage: live,
          kind: "unknown",
          note: "No record of this export, so which draft it was made from is unknown.",
        },
      };
    }
    // The known stages: the live one (its text is the note) and each stored draft's (its first stored version).
    const texts = new Map<string, string>([[live, beatPlainText(noteHtml)]]);
    for (const v of versionsOf(beat.id)) if (isDraftStage(v.stage) && !texts.has(v.stage)) texts.set(v.stage, beatPlainText(v.html));
    const d = isDraftStage(record.stage) ? record.stage : "draft1";
    let highest = live;
    for (const s of texts.keys()) if (stageIndex(s) > stageIndex(highest)) highest = s;
    const writtenPast = stageIndex(highest) > stageIndex(d);
    const deleted = !texts.has(d);
    const parked = !writtenPast && !deleted && live !== d;
    const sentText = texts.get(d);
    const conflict = sentText !== undefined && textHash(sentText) !== record.hash;
    const kind: PlanKind = conflict ? "conflict" : writtenPast || deleted ? "superseded" : parked ? "parked" : "clean";
    const note = conflict
      ? `You have also changed ${draftLabel(d)} since sending it.`
      : deleted
        ? `Made against ${draftLabel(d)}, which you have since deleted.`
        : writtenPast
          ? `Made against ${draftLabel(d)}; you have since written ${draftLabel(highest)}.`
          : parked
            ? `Applies to ${draftLabel(d)}. This beat is showing ${draftLabel(live)}.`
            : `Applies cleanly to ${draftLabel(d)}.`;
    return {
      beat,
      title,
      place,
      noteHtml,
      sentHash,
      plan: {
        ...base,
        kind,
        targetStage: d,
        liveStage: live,
        sentStage: d,
        applyAs: writtenPast || deleted ? "take" : "draft",
        drifted: live !== d,
        untracked,
        note,
      },
    };
  });
}

/** The scenes to show, or the sentence that says why there are none. */
export function shownBeats(planned: readonly PlannedBeat[]): { ok: true; beats: PlannedBeat[] } | { ok: false; message: string } {
  if (planned.length === 0 || planned.every((p) => p.plan.kind === "orphaned")) return { ok: false, message: NOTHING_MATCHES };
  const shown = planned.filter((p) => p.plan.revisions > 0 || p.plan.comments > 0 || p.plan.untracked);
  return shown.length === 0 ? { ok: false, message: NO_CHANGES } : { ok: true, beats: shown };
}

// The writer's own prose of a scene the collaborator also rewrote: found
// before the scene is overwritten, and kept as a take of its beat.

import { isPlainObject } from "../../../kit/json";
import { extractBeatId, stripBeatIdMarker } from "../../../writer/model";
import { draftLabel, effectiveStage, type BeatVersion } from "../../../writer/versions";
import { listOf, type Rec } from "./mergeContext";

/** One beat's prose as it was here, to keep beside what replaced it. */
export interface KeptProse {
  beatId: string;
  /** The note without its beat-id marker. */
  html: string;
  /** The draft stage the scene was at here. */
  stage: string;
}

/** What a note says, without its marker, tags and runs of white space. */
export function proseText(note: unknown): string {
  if (typeof note !== "string") return "";
  return stripBeatIdMarker(note)
    .replace(/<[^>]*>/g, " ")
    .replace(/&nbsp;/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}

function keep(mineNote: unknown, theirNote: unknown, status: unknown, out: KeptProse[]): void {
  if (typeof mineNote !== "string") return;
  const mine = proseText(mineNote);
  if (mine === "" || mine === proseText(theirNote)) return;
  const beatId = extractBeatId(mineNote) ?? (typeof theirNote === "string" ? extractBeatId(theirNote) : null);
  if (beatId === null) return;
  out.push({ beatId, html: stripBeatIdMarker(mineNote), stage: effectiveStage(typeof status === "string" ? status : null) });
}

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);

/** The prose of MINE's slot `j` and its stacked cards that THEIRS' slot `i` would overwrite with other words. */
export function keptProseOfSlot(mine: Rec, j: number, theirs: Rec, i: number, out: KeptProse[]): void {
  keep(at(mine.notes, j), at(theirs.notes, i), at(mine.statuses, j), out);
  const mineNotes = listOf(at(mine.stackNotes, j));
  const mineUids = listOf(at(mine.stackUids, j));
  const mineStatuses = listOf(at(mine.stackStatuses, j));
  const theirNotes = listOf(at(theirs.stackNotes, i));
  const theirUids = listOf(at(theirs.stackUids, i));
  mineNotes.forEach((note, k) => {
    const uid = mineUids[k];
    // A card of its own here is compared with nothing there, so its words are kept.
    const other = typeof uid === "string" && uid !== "" ? theirNotes[theirUids.indexOf(uid)] : theirNotes[k];
    keep(note, other, mineStatuses[k], out);
  });
}

/** The beat versions with each kept prose first among its beat's, unless a version already holds those words. */
export function addKeptTakes(versions: Rec, kept: readonly KeptProse[], now: number): Rec {
  const out: Rec = { ...versions };
  for (const k of kept) {
    const list = (Array.isArray(out[k.beatId]) ? out[k.beatId] : []) as BeatVersion[];
    if (list.some((v) => isPlainObject(v) && v.html === k.html)) continue;
    const take: BeatVersion = { ts: now, label: `${draftLabel(k.stage)}, kept from this Mac`, html: k.html, fromStage: k.stage };
    out[k.beatId] = [take, ...list];
  }
  return out;
}

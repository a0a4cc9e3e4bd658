// Row 14 of the change list: the drafts and takes the copy would add to the
// scenes the project still has, found by the one merge of two version lists.

import { isPlainObject } from "../../../kit/json";
import type { Board } from "../../../planner/model";
import {
  beatPlaces,
  countDraftConflicts,
  draftLabel,
  isAuto,
  isDraft,
  mergeBeatVersions,
  normaliseBeatVersions,
  type BeatVersion,
} from "../../../writer/versions";
import type { ChangeRows, Sides } from "./changeRows";
import { counted } from "./mergeTexts";

/** The source the copy's versions are labelled with: "WHO's copy", or "Their copy" without a name. */
export function copySource(who: string): string {
  return who ? `${who}'s copy` : "Their copy";
}

function boardsOf(record: Record<string, unknown>): Board[] {
  return (Array.isArray(record.planners) ? record.planners : []).filter((b): b is Board => isPlainObject(b) && Array.isArray(b.slotIds));
}

const sameEntry = (a: BeatVersion, b: BeatVersion) => a.ts === b.ts && a.html === b.html && (a.stage ?? null) === (b.stage ?? null);

/** One row per scene of the project whose versions the copy would add to. */
export function beatVersionRows(sides: Sides, rows: ChangeRows): void {
  const theirs = sides.theirs.beatVersions;
  if (!isPlainObject(theirs)) return;
  const mine = isPlainObject(sides.mine.beatVersions) ? sides.mine.beatVersions : {};
  const boards = boardsOf(sides.mine);
  const places = beatPlaces(boards);
  const source = copySource(sides.who);
  const whose = sides.who ? `${sides.who}'s` : "their";
  for (const beat of Object.keys(theirs)) {
    const place = places.get(beat);
    const file = normaliseBeatVersions(theirs[beat]);
    if (!place || file.length === 0) continue;
    const local = Object.prototype.hasOwnProperty.call(mine, beat) ? normaliseBeatVersions(mine[beat]) : [];
    const merged = mergeBeatVersions(file, local, place.liveStage, source, "mac");
    const added = merged.filter((v) => !isAuto(v) && !local.some((l) => sameEntry(l, v)));
    if (added.length === 0) continue;
    const conflicts = countDraftConflicts(file, local);
    const drafts = added.filter(isDraft);
    const takes = Math.max(0, added.length - drafts.length - conflicts);
    const parts: string[] = [];
    if (drafts.length > 0) parts.push(drafts.map((d) => draftLabel(d.stage)).join(", "));
    if (takes > 0) parts.push(counted(takes, "take"));
    if (conflicts > 0)
      parts.push(`${conflicts} of ${whose} drafts ${conflicts === 1 ? "differs" : "differ"} from yours, kept beside yours as a take`);
    const board = boards.find((b) => b.id === place.boardId);
    rows.add("beat-versions", place.title.trim() || "Untitled scene", {
      board: typeof board?.name === "string" ? board.name : undefined,
      boardId: place.boardId,
      detail: `Adds ${parts.join("; ")}`,
      affected: [beat],
    });
  }
}

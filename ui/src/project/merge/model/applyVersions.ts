// Drafts and takes of a collaborator's copy join this computer's through the
// one merge of beat versions, this computer's drafts staying drafts.

import { isPlainObject } from "../../../kit/json";
import { extractBeatId } from "../../../writer/model";
import { effectiveStage, mergeBeatVersions, type BeatVersion } from "../../../writer/versions";
import { affectedIds, hasKind, listOf, mapOf, ofKind, type MergeContext, type Rec } from "./mergeContext";

/** Beat id → the status of the card whose prose carries it, over every board of a record. */
export function beatStatuses(rec: Rec): Map<string, string | null> {
  const out = new Map<string, string | null>();
  for (const b of listOf(rec.planners)) {
    if (!isPlainObject(b)) continue;
    const statuses = listOf(b.statuses);
    listOf(b.notes).forEach((note, j) => {
      const beat = typeof note === "string" ? extractBeatId(note) : null;
      if (beat !== null && !out.has(beat)) out.set(beat, typeof statuses[j] === "string" ? (statuses[j] as string) : null);
    });
    const stackStatuses = listOf(b.stackStatuses);
    listOf(b.stackNotes).forEach((stack, j) => {
      listOf(stack).forEach((note, k) => {
        const beat = typeof note === "string" ? extractBeatId(note) : null;
        const status = listOf(stackStatuses[j])[k];
        if (beat !== null && !out.has(beat)) out.set(beat, typeof status === "string" ? status : null);
      });
    });
  }
  return out;
}

/** `mineLive`: the beats on the writer's boards before the merge. */
export function applyVersions(ctx: MergeContext, mineLive: ReadonlySet<string>): void {
  const theirs = mapOf(ctx.theirs, "beatVersions");
  const beats = affectedIds(ofKind(ctx, "beat-versions"));
  if (hasKind(ctx, "slot-added", "board-new")) for (const beat of Object.keys(theirs)) if (!mineLive.has(beat)) beats.add(beat);
  const taken = [...beats].filter((b) => Array.isArray(theirs[b]) && (theirs[b] as unknown[]).length > 0);
  if (taken.length === 0) return;
  const statuses = beatStatuses(ctx.mine);
  const versions: Rec = { ...mapOf(ctx.mine, "beatVersions") };
  for (const beat of taken) {
    const file = theirs[beat] as BeatVersion[];
    const local = listOf(versions[beat]) as BeatVersion[];
    versions[beat] =
      local.length === 0 ? file : mergeBeatVersions(file, local, effectiveStage(statuses.get(beat) ?? null), ctx.source, "mac");
  }
  ctx.mine.beatVersions = versions;
}

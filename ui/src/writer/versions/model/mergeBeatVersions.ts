// Two lists of one beat's versions meet when a project file arrives on this
// computer: the file's and the one kept here. Nothing is dropped: where a
// draft differs, the version that does not stay as the draft is kept beside
// it as a take.

import { MAX_AUTO_COPIES, draftLabel, isAuto, isDraft, isTake, type BeatVersion } from "./beatVersion";
import { capTakes } from "./versionRules";

/** Which side's drafts stay drafts. */
export type MergePreference = "mac" | "file";

const KEPT_HERE = "kept from this Mac";

function sameEntry(a: BeatVersion, b: BeatVersion): boolean {
  return a.ts === b.ts && a.html === b.html && (a.stage ?? null) === (b.stage ?? null);
}

function asTake(draft: BeatVersion, suffix: string): BeatVersion {
  const take: BeatVersion = { ts: draft.ts, label: `${draftLabel(draft.stage)}, ${suffix}`, html: draft.html };
  if (draft.stage !== undefined) take.fromStage = draft.stage;
  return take;
}

/**
 * The merged list of a file's list `file` and this computer's `local`, with
 * `prefer` saying whose drafts stay drafts. `source` names the file in labels
 * ("the opened file", "Ann's copy"). When the result holds exactly the local
 * entries the local list itself comes back.
 */
export function mergeBeatVersions(
  file: readonly BeatVersion[],
  local: readonly BeatVersion[],
  liveStage: string,
  source: string,
  prefer: MergePreference,
): readonly BeatVersion[] {
  const base = prefer === "mac" ? local : file;
  const other = prefer === "mac" ? file : local;
  const baseSuffix = prefer === "mac" ? KEPT_HERE : `from ${source}`;
  const otherSuffix = prefer === "mac" ? `from ${source}` : KEPT_HERE;
  // Takes made from drafts here hold a draft's words; the take cap never removes them.
  const converted = new Set<BeatVersion>();
  const origin = new Map<BeatVersion, "local" | "file">();
  const fromLocal = new Set(local);

  const result: BeatVersion[] = [];
  for (const v of base) {
    if (isDraft(v) && v.stage === liveStage && !other.some((o) => sameEntry(o, v))) {
      const take = asTake(v, baseSuffix);
      converted.add(take);
      origin.set(take, prefer === "mac" ? "local" : "file");
      result.push(take);
    } else {
      origin.set(v, fromLocal.has(v) ? "local" : "file");
      result.push(v);
    }
  }

  for (const v of other) {
    if (result.some((r) => sameEntry(r, v))) continue;
    const side = prefer === "mac" ? "file" : "local";
    if (isDraft(v)) {
      const drafts = result.filter((r) => isDraft(r) && r.stage === v.stage);
      if (drafts.some((r) => r.html === v.html)) continue;
      if (drafts.length > 0 || v.stage === liveStage) {
        if (result.some((r) => isTake(r) && r.html === v.html)) continue;
        const take = asTake(v, otherSuffix);
        converted.add(take);
        origin.set(take, side);
        result.push(take);
      } else {
        origin.set(v, side);
        result.push(v);
      }
    } else if (!result.some((r) => !isDraft(r) && r.ts === v.ts && r.html === v.html)) {
      origin.set(v, side);
      result.push(v);
    }
  }

  const sorted = result
    .map((v, i) => ({ v, i }))
    .sort((a, b) => b.v.ts - a.v.ts || a.i - b.i)
    .map(({ v }) => v);
  // Automatic copies from elsewhere only fill the room this computer's own copies leave.
  let room = Math.max(0, MAX_AUTO_COPIES - local.filter(isAuto).length);
  const kept = sorted.filter((v) => {
    if (!isAuto(v) || origin.get(v) === "local") return true;
    if (room <= 0) return false;
    room--;
    return true;
  });
  if (kept.length === local.length && kept.every((v) => fromLocal.has(v))) return local;
  return capTakes(kept, converted);
}

/** How many of this computer's drafts the file holds only in other words (a stage the file has, never with equal text). */
export function countDraftConflicts(file: readonly BeatVersion[], local: readonly BeatVersion[]): number {
  let n = 0;
  for (const d of local) {
    if (!isDraft(d)) continue;
    const same = file.filter((f) => isDraft(f) && f.stage === d.stage);
    if (same.length > 0 && !same.some((f) => f.html === d.html)) n++;
  }
  return n;
}

/** The texts of the notice listing the scenes whose drafts differ after opening a file. */
export interface DraftConflictNotice {
  lead: string;
  heading: string;
  detail: string;
  keepMine: string;
  useFile: string;
  footnote: string;
}

/** The notice for the scenes titled `titles` (blank titles read "Untitled scene"); `collaboratorSource` names a collaborator's copy, null for a plain file. */
export function draftConflictNotice(collaboratorSource: string | null, titles: readonly string[]): DraftConflictNotice {
  const who = collaboratorSource ? collaboratorSource.charAt(0).toUpperCase() + collaboratorSource.slice(1) : "This file";
  const n = titles.length;
  const named = titles.slice(0, 4).map((t) => `“${t.trim() === "" ? "Untitled scene" : t}”`);
  const more = n > 4 ? ` and ${n - 4} more` : "";
  return {
    lead: `${who} has different versions of some drafts than this Mac. Nothing has been lost: you choose which version stays as each draft.`,
    heading: "Drafts that differ",
    detail: `${n === 1 ? "1 scene has" : `${n} scenes have`} a draft that is different in this file from the one on this Mac: ${named.join(", ")}${more}.`,
    keepMine: "Use this Mac’s drafts",
    useFile: "Use the file’s drafts",
    footnote: "The other version of each is kept beside it as a take, so you can switch back at any time from the scene’s Drafts & takes.",
  };
}

// A collaborator's copy read for merging: refused with the reason when it is
// no project or no collaboration copy, otherwise passed through the same load
// rules as any opened file (strict ids, sanitised notes and versions) before
// anything compares it with the open project.

import { isPlainObject } from "../../../kit/json";
import { NOT_A_PROJECT, parseProjectText, upgradeProject } from "../../session";
import { normaliseBeatVersions } from "../../../writer/versions";
import type { BaseSnapshot, MergeRead } from "./changeList";
import { changeItems } from "./changeItems";
import { fingerprintOf } from "./fingerprint";
import { normaliseCollaborator } from "../../collab/model";
import { COULD_NOT_READ, NOT_A_COLLAB_COPY, UNREADABLE_REASON, couldNotMerge, tooLargeToMerge } from "./mergeTexts";
import { readFingerprint } from "./readFingerprint";

type Rec = Record<string, unknown>;

/** What reading a copy needs from its caller. */
export interface MergeReadDeps {
  /** Cuts note HTML to the allowed elements and attributes (the loader's sanitiser). */
  sanitize: (html: string) => string;
  /** Now, for a collaborator block made from a source name; defaults to the clock. */
  now?: () => Date;
  /** Fresh ids for ids the strict check refuses. */
  newId?: () => string;
  /** Hears why a file was refused or what was replaced in it (the console). */
  log?: (message: string) => void;
}

function cleanHtml(html: string, sanitize: (html: string) => string): string {
  return html.includes("<") ? sanitize(html) : html;
}

/** Every kept version's text cut to the allowed HTML; malformed versions left out. */
function cleanVersionLists(value: unknown, sanitize: (html: string) => string): Rec {
  const out: Rec = {};
  if (!isPlainObject(value)) return out;
  for (const key of Object.keys(value)) {
    const list = normaliseBeatVersions(value[key]).map((v) => ({ ...v, html: cleanHtml(v.html, sanitize) }));
    Object.defineProperty(out, key, { value: list, enumerable: true, writable: true, configurable: true });
  }
  return out;
}

/** The copy's record after the load rules, and the form it is compared in (its card uids as the file gave them). */
function loadRules(record: Rec, deps: MergeReadDeps): { held: Rec; compared: Rec } {
  const upgraded = upgradeProject(record, { sanitize: deps.sanitize, newId: deps.newId, log: deps.log });
  const held: Rec = upgraded.record;
  held.beatVersions = cleanVersionLists(held.beatVersions, deps.sanitize);
  if (isPlainObject(held.beatSnapshots)) held.beatSnapshots = cleanVersionLists(held.beatSnapshots, deps.sanitize);
  // Cards without a uid are given one on load; the comparison matches such
  // slots by what they hold, so it reads them without the uid given here.
  const raw = Array.isArray(record.planners) ? record.planners : [];
  const compared: Rec = {
    ...held,
    planners: upgraded.boards.map((b, i) => {
      const fileUids = isPlainObject(raw[i]) ? (raw[i] as Rec).slotUids : undefined;
      if (!Array.isArray(b.slotUids)) return b;
      const slotUids = b.slotUids.map((u, k) => (Array.isArray(fileUids) && typeof fileUids[k] === "string" ? u : null));
      return { ...b, slotUids };
    }),
  };
  return { held, compared };
}

/**
 * Reads a collaborator's copy and compares it with the open project `mine`
 * (its record as Save would build it now). `sourceName` is the collaborator
 * named by whoever offered the merge (an unmarked file reaching the arrival
 * dialog); without it only a collaboration copy with its fingerprint is taken.
 */
export function readMergeCopy(text: string, sourceName: string | null, mine: Readonly<Rec>, deps: MergeReadDeps): MergeRead {
  try {
    const parsed = parseProjectText(text);
    if (parsed.kind === "too-large") return { ok: false, error: tooLargeToMerge(text.length) };
    if (parsed.kind === "too-deep") return { ok: false, error: couldNotMerge("it nests its data too deeply") };
    if (parsed.kind === "invalid") {
      deps.log?.(`Refused a file to merge: ${parsed.reason}`);
      const reason = parsed.reason === "not JSON" ? UNREADABLE_REASON : parsed.reason === "no version" ? NOT_A_PROJECT : parsed.reason;
      return { ok: false, error: couldNotMerge(reason) };
    }
    const record = parsed.record;
    let collaborator = normaliseCollaborator(record.collaborator);
    if (collaborator === null && sourceName !== null) {
      collaborator = {
        name: sourceName,
        createdAt: typeof record.savedAt === "string" ? record.savedAt : (deps.now?.() ?? new Date()).toISOString(),
      };
    }
    const sent = readFingerprint(record.baseSnapshot);
    if (collaborator === null || (sent === null && sourceName === null)) return { ok: false, error: NOT_A_COLLAB_COPY };

    const { held, compared } = loadRules(record, deps);
    held.collaborator = collaborator;
    if (sent === null) delete held.baseSnapshot;
    const base = fingerprintOf(mine);
    const items = changeItems({ theirs: compared, mine, base, sent, who: collaborator.name });
    return {
      ok: true,
      copy: {
        list: { collaborator, items },
        theirs: held,
        mine: mine as Rec,
        base: base as unknown as BaseSnapshot,
        sent: sent as unknown as BaseSnapshot | null,
      },
    };
  } catch (err) {
    deps.log?.(`Could not read a file to merge: ${String(err)}`);
    return { ok: false, error: COULD_NOT_READ };
  }
}

// "Yours" and "Theirs, if ticked" beside a row that replaces something of the
// writer's: a few lines of each side, read from both records.

import { isPlainObject } from "../../../kit/json";
import type { ChangeItem } from "./changeList";
import { tiersOf } from "./fingerprint";
import { idOf, listOf, mapOf, type Rec } from "./mergeContext";
import { AUTOMATIC_TIER, TIER_LABEL, counted, cut } from "./mergeTexts";
import { boardSettingsSummary } from "./slotFingerprint";
import { theirObjectLines, yourObjectLines } from "./objectRows";
import { normaliseZones } from "../../../schedule/storytimeline/model";

export const COMPARISON_LINES = 5;

const text = (v: unknown): string => (typeof v === "string" ? v : "");
const lines = (v: string): string[] => (v.trim() === "" ? [] : v.split("\n"));

function bioLines(bio: unknown): string[] {
  if (typeof bio === "string") return lines(bio);
  if (!isPlainObject(bio)) return [];
  return Object.entries(bio)
    .filter(([, v]) => typeof v === "string" && v.trim() !== "")
    .map(([k, v]) => `${k.charAt(0).toUpperCase()}${k.slice(1)}: ${v as string}`);
}

function findById(list: unknown, id: string | undefined): Rec | null {
  const hit = listOf(list).find((v) => idOf(v) === id);
  return isPlainObject(hit) ? hit : null;
}

/** "Steps" and a line per card of the arc in order: its beat word and note. */
function stepLines(item: Rec): string[] {
  const uids = [item.cardUid, ...listOf(item.stageCardUids), item.endCardUid].filter((u): u is string => typeof u === "string" && u !== "");
  if (uids.length === 0) return [];
  const notes = mapOf(item, "arcNotes");
  return [
    "Steps",
    ...uids.map((uid, i) => {
      const step = mapOf(notes, uid);
      const word = text(step.word).trim() || "No beat word";
      const note = text(step.note).replace(/\s+/g, " ").trim();
      return `${i + 1}. ${word}${note !== "" ? `: ${cut(note, 70)}` : ""}`;
    }),
  ];
}

function arcLines(item: Rec | null, field: "text" | "name"): string[] {
  if (!item) return [];
  const parts = [text(item[field]), text(item.notes)].filter((t) => t.trim() !== "");
  const steps = stepLines(item);
  if (steps.length > 0) parts.push(steps.join("\n"));
  return parts.join("\n\n").split("\n");
}

function noteOf(rec: Rec, id: string | undefined): Rec | null {
  for (const b of listOf(rec.planners)) {
    if (!isPlainObject(b)) continue;
    const hit = findById(b.stickyNotes, id);
    if (hit) return hit;
  }
  return null;
}

function boardOf(rec: Rec, item: ChangeItem): Rec | null {
  const hit = listOf(rec.planners).find(
    (b) => isPlainObject(b) && (item.boardId !== undefined ? b.id === item.boardId : b.name === item.board),
  );
  return isPlainObject(hit) ? hit : null;
}

function sideLines(rec: Rec, item: ChangeItem): string[] {
  const who = item.subject ?? "";
  const id = item.affected?.[0];
  switch (item.kind) {
    case "char-bio":
      return bioLines(mapOf(rec, "charBios")[who]);
    case "char-notes":
      return lines(text(mapOf(rec, "charNotes")[who]));
    case "char-color":
      return lines(text(mapOf(rec, "charColors")[who]));
    case "loc-notes":
      return lines(text(mapOf(mapOf(rec, "locationProfiles"), who).notes));
    case "char-tier": {
      const tier = tiersOf(rec.charOrder)[who];
      return [tier ? TIER_LABEL[tier] : AUTOMATIC_TIER];
    }
    case "char-photo":
      return mapOf(rec, "charPhotos")[who] ? ["A photo"] : [];
    case "loc-photo":
      return mapOf(mapOf(rec, "locationProfiles"), who).photo ? ["A photo"] : [];
    case "sq-changed":
      return arcLines(findById(rec.storyQuestions, id), "text");
    case "pp-changed":
      return arcLines(findById(rec.plantPayoffs, id), "name");
    case "ki-changed":
      return arcLines(findById(rec.knowledgeItems, id), "name");
    case "note-changed":
      return lines(text(noteOf(rec, id)?.text));
    case "rel-changed": {
      const tree = mapOf(rec, "charRelTree");
      return [`${counted(listOf(tree.relationships).length, "relationship")}, ${counted(listOf(tree.clusters).length, "group")}`];
    }
    case "timeline": {
      const zones = normaliseZones(rec.storyDateZones).map((z) => (z.name !== "" ? z.name : "Unnamed"));
      return [zones.length > 0 ? zones.join(", ") : "No timeline zones"];
    }
    case "loc-map": {
      const map = mapOf(rec, "locationMap");
      return [`${counted(Math.max(1, listOf(map.worlds).length), "world")}, ${counted(listOf(map.routes).length, "route")}`];
    }
    case "chapter-act-map":
      return [`${counted(Object.keys(mapOf(rec, "chapterActMap")).length, "chapter")} assigned to acts`];
    case "arc-groups": {
      const groups = listOf(rec.arcGroups).filter(isPlainObject);
      if (groups.length === 0) return ["No arc groups"];
      return groups.map((g) => `${text(g.name).trim() || "Untitled group"} (${counted(listOf(g.arcIds).length, "arc")})`);
    }
    case "board-settings": {
      const board = boardOf(rec, item);
      return board ? [boardSettingsSummary(board)] : [];
    }
    case "board-structure": {
      const board = boardOf(rec, item);
      if (!board) return [];
      const acts = listOf(board.actLabels).filter((l): l is string => typeof l === "string");
      const out = [`Acts: ${acts.length > 0 ? acts.join(", ") : "No acts"}`];
      const stages = listOf(board.structureLabels).length;
      if (stages > 0) out.push(counted(stages, "arc stage"));
      return out;
    }
    default:
      return [];
  }
}

/** Both sides of a replacing row, at most five lines each. */
export function comparisonOf(item: ChangeItem, mine: Rec, theirs: Rec): { yours: string[]; theirs: string[] } {
  const cut = (l: string[]) => l.slice(0, COMPARISON_LINES);
  if (item.kind === "obj-changed") {
    const yours = findById(mine.objects, item.affected?.[0]);
    const their = findById(theirs.objects, item.affected?.[0]);
    return { yours: cut(yours ? yourObjectLines(yours) : []), theirs: cut(their ? theirObjectLines(their, yours) : []) };
  }
  return { yours: cut(sideLines(mine, item)), theirs: cut(sideLines(theirs, item)) };
}

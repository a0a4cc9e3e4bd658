// A board's scenes as binder items: one per slot (a folder when cards are
// stacked under it), grouped into acts when the board names them and into
// tracks when it has two or more.

import type { Board } from "../../planner/model";
import { dateText } from "../../clinic/arcs/storydays/model";
import { actBoundaries } from "../boards/exportScenes";
import { binderItem, scrivStatus, type BinderItem, type BinderMeta } from "./binderItem";
import { labelled, noteParas } from "./scrivParas";
import { stickyParas, type PlacedNotes } from "./stickyParas";
import type { RtfPara } from "./scrivRtf";

/** What the board binder is made with: fresh ids and the sticky notes placed on the board's cards. */
export interface BinderTools {
  uuid: () => string;
  placed: PlacedNotes;
}

const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const at2 = (v: unknown, i: number, j: number): unknown => at(at(v, i), j);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n.trim() !== "") : []);

function storyDate(value: unknown): string | undefined {
  const raw = text(value).trim();
  if (raw === "") return undefined;
  return dateText(raw) || raw;
}

function purposeParas(purpose: unknown): RtfPara[] {
  if (!purpose || typeof purpose !== "object") return [];
  const p = purpose as Record<string, unknown>;
  const out: RtfPara[] = [];
  for (const [key, label] of [
    ["goal", "Goal:"],
    ["conflict", "Conflict:"],
    ["outcome", "Outcome:"],
  ] as const) {
    const v = text(p[key]).trim();
    if (v !== "") out.push(labelled(label, v));
  }
  return out;
}

function stackItem(board: Board, slot: number, j: number, tools: BinderTools): BinderItem {
  const research = at2(board.stackModes, slot, j) === "research" || at2(board.stackChapterExclude, slot, j) === true;
  const location = text(at2(board.stackLocations, slot, j)).trim();
  return binderItem(tools.uuid(), "Text", text(at2(board.stackTitles, slot, j)).trim() || `Beat ${j + 1}`, {
    text: noteParas(at2(board.stackNotes, slot, j)),
    synopsis: text(at2(board.stackSynopses, slot, j)).trim() || null,
    notes: stickyParas(tools.placed.get(`${slot}.${j}`) ?? []),
    compile: !research,
    label: research ? "Research" : null,
    keywords: names(at2(board.stackChars, slot, j)),
    status: scrivStatus(at2(board.stackStatuses, slot, j)),
    meta: location !== "" ? { location } : {},
  });
}

function slotItem(board: Board, slot: number, tools: BinderTools): BinderItem {
  const title = text(at(board.titles, slot)).trim() || `Scene ${slot + 1}`;
  const meta: BinderMeta = {};
  const location = text(at(board.slotLocations, slot)).trim();
  if (location !== "") meta.location = location;
  const date = storyDate(at(board.slotDateValues, slot));
  if (date) meta.storydate = date;
  const chapter = text(at(board.slotChapterTags, slot)).trim();
  if (chapter !== "" && chapter !== title) meta.chapter = chapter;
  const stacks = at(board.slotStacks, slot);
  const fields: Partial<BinderItem> = {
    text: noteParas(at(board.notes, slot)),
    synopsis: text(at(board.slotSynopses, slot)).trim() || text(at(board.beatDescs, slot)).trim() || null,
    notes: [...purposeParas(at(board.scenePurposes, slot)), ...stickyParas(tools.placed.get(`${slot}`) ?? [])],
    keywords: names(at(board.sceneChars, slot)),
    status: scrivStatus(at(board.statuses, slot)),
    meta,
  };
  if (!Array.isArray(stacks) || stacks.length === 0) return binderItem(tools.uuid(), "Text", title, fields);
  const folder = binderItem(tools.uuid(), "Folder", title, fields);
  folder.children = stacks.map((_, j) => stackItem(board, slot, j, tools));
  return folder;
}

// The slots from..to (exclusive), grouped into acts when the board labels them.
function slotsGrouped(board: Board, from: number, to: number, tools: BinderTools): BinderItem[] {
  const labels = Array.isArray(board.actLabels) ? board.actLabels : null;
  const items = (a: number, b: number) => Array.from({ length: Math.max(b - a, 0) }, (_, k) => slotItem(board, a + k, tools));
  if (!labels || labels.length === 0) return items(from, to);
  const bounds = actBoundaries(Array.isArray(board.actMarkers) ? board.actMarkers : [], board.slotIds.length);
  const acts: BinderItem[] = [];
  for (let k = 0; k + 1 < bounds.length; k++) {
    const a = Math.max(bounds[k], from);
    const b = Math.min(bounds[k + 1], to);
    if (b <= a) continue;
    const title = text(labels[k]).trim() || `Act ${k + 1}`;
    acts.push(binderItem(tools.uuid(), "Folder", title, { children: items(a, b) }));
  }
  return acts;
}

/** The binder items of a board's scenes. */
export function boardBinder(board: Board, tools: BinderTools): BinderItem[] {
  const n = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const titles = Array.isArray(board.chapterTitles) ? board.chapterTitles : [];
  const starts: { slot: number; title: string }[] = [];
  titles.forEach((t, i) => {
    if (typeof t === "string" && i < n) starts.push({ slot: i, title: t });
  });
  if (starts.length < 2) return slotsGrouped(board, 0, n, tools);
  // Slots before the first track title go with the first track.
  return starts.map((s, k) => {
    const from = k === 0 ? 0 : s.slot;
    const to = k + 1 < starts.length ? starts[k + 1].slot : n;
    return binderItem(tools.uuid(), "Folder", s.title, { children: slotsGrouped(board, from, to, tools) });
  });
}

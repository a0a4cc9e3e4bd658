// An arc's start, steps and end as the panel's rows show them: where each
// card is, its title, its note key and its note, and the anchors that lie on
// other boards named by their board.

import { awayOf, type ArcAnchor, type ArcItem } from "../../../../planner/model";
import { arcNoteKey, resolvedAnchors, type ArcLists, type ArcRole, type Place } from "../../model";
import { boardLabels } from "../../../../planner/chapters";
import { MOMENT_COLOURS, momentKindById } from "../../beatkeys/model";
import { boardPlaceNames, placeLong, sceneChoices, stepsInPlaceOrder, type SceneChoice } from "../model";
import type { SideContext } from "./useSideContext";

export interface PlaceRow {
  role: ArcRole;
  place: Place;
  /** The stored step's index (steps only). */
  index: number;
  where: string;
  title: string;
  noteKey: string;
  note: { note: string; color: string | null } | null;
}

export interface AwayRow {
  role: ArcRole;
  anchor: ArcAnchor;
  boardName: string;
}

export interface ArcPlaceRows {
  start: PlaceRow | null;
  steps: PlaceRow[];
  end: PlaceRow | null;
  away: AwayRow[];
}

/** A step's note, its colour being its Beat Key's where it has one, else its temperature. */
function readNote(arc: ArcItem, key: string): PlaceRow["note"] {
  const all = arc.arcNotes as Record<string, unknown> | undefined;
  const n = all && typeof all === "object" ? (all[key] as { note?: unknown; color?: unknown; word?: unknown } | undefined) : undefined;
  if (!n || typeof n !== "object") return null;
  const kind = typeof n.word === "string" ? momentKindById(n.word) : null;
  const color = kind ? MOMENT_COLOURS[kind.colour] : typeof n.color === "string" ? n.color : null;
  return { note: typeof n.note === "string" ? n.note : "", color };
}

/** The rows of an arc on the active board, and its anchors elsewhere. */
export function arcPlaceRows(ctx: SideContext, arc: ArcItem): ArcPlaceRows {
  const a = resolvedAnchors(ctx.kind, arc, ctx.places);
  const row = (role: ArcRole, place: Place, index = -1): PlaceRow => {
    const key = arcNoteKey(ctx.kind, arc, ctx.board.id, ctx.index, place.slot, place.stack);
    return {
      role,
      place,
      index,
      where: placeLong(place, ctx.words),
      title: ctx.names.title(place.slot, place.stack) ?? `Scene ${ctx.words.labelOf(place)}`,
      noteKey: key,
      note: readNote(arc, key),
    };
  };
  const away = awayOf(arc);
  const boardName = (id: string) => ctx.boards.find((b) => b.id === id)?.name ?? "another board";
  const awayRows: AwayRow[] = [];
  if (away?.start) awayRows.push({ role: "start", anchor: away.start, boardName: boardName(away.start.board) });
  for (const m of away?.mids ?? []) awayRows.push({ role: "mid", anchor: m, boardName: boardName(m.board) });
  if (away?.end) awayRows.push({ role: "end", anchor: away.end, boardName: boardName(away.end.board) });
  return {
    start: a.start ? row("start", a.start) : null,
    steps: stepsInPlaceOrder(ctx.kind, arc, ctx.places).map((s) => row("mid", s.place, s.index)),
    end: a.end ? row("end", a.end) : null,
    away: awayRows,
  };
}

/** The scenes of every other board, for linking a step there; the places the arc already holds on a board are left out. */
export function otherBoardChoices(ctx: SideContext, arc: ArcItem): SceneChoice[] {
  const away = awayOf(arc);
  const held = [away?.start, away?.end, ...(away?.mids ?? [])];
  return ctx.boards
    .filter((b) => b.id !== ctx.board.id)
    .flatMap((b) => {
      const names = boardPlaceNames(b, boardLabels(b));
      const taken = (p: Place) => held.some((h) => h && h.board === b.id && h.slot === p.slot && h.stack === p.stack);
      return sceneChoices(b, names, taken).map((c) => ({ ...c, value: `${b.id}|${c.value}`, board: { id: b.id, name: b.name } }));
    });
}

/** Sticky notes of the active board tagged with the arc (stems are left out). */
export function taggedNotes(ctx: SideContext, ref: string): { id: string; text: string }[] {
  const notes = Array.isArray(ctx.board.stickyNotes) ? ctx.board.stickyNotes : [];
  return notes
    .filter((n) => Array.isArray(n.arcs) && n.arcs.includes(ref) && !n.stem)
    .map((n) => ({ id: String(n.id), text: typeof n.text === "string" ? n.text : "" }));
}

/** Every Beat Key used on a step of any arc of the project. */
export function projectArcWords(records: ArcLists): string[] {
  const out: string[] = [];
  for (const list of [records.storyQuestions, records.plantPayoffs, records.knowledgeItems])
    for (const arc of list ?? []) {
      const notes = (arc as { arcNotes?: unknown })?.arcNotes;
      if (!notes || typeof notes !== "object") continue;
      for (const n of Object.values(notes as Record<string, { word?: unknown }>)) if (n && typeof n.word === "string") out.push(n.word);
    }
  return out;
}

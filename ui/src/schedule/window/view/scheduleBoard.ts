// What the Schedule's chapters read of the open project: the active board's
// chapters with their open notes, plants and questions, the cast and which of
// their profile's and places' fields are filled.

import { charactersOf, type CharacterSession } from "../../../characters";
import { locationsOf } from "../../../locations";
import { effectiveBoardStyle, mergeProjectNotes, type Board } from "../../../planner/model";
import { GROUP_LABEL, isScriptLike } from "../../../writer/model";
import { boardArcs } from "../../store";
import type { ChapterInput } from "../model/chapterChecks";
import { boardChapters, openCardNotes } from "./boardChapters";

export interface ScheduleBoard {
  chapters: readonly ChapterInput[];
  cast: readonly string[];
  profileTypes(name: string): ReadonlySet<string>;
  placeFields(name: string): ReadonlySet<string>;
  /** What a screenplay or play board calls its groups and cards; absent for a book. */
  groupWords?: { one: string; many: string; card: string; cards: string };
}

interface BoardsSession {
  getState(): { boards: readonly Board[] };
}

/** The Schedule's chapter input for `board`, the active board of `session` as the page draws it. */
export function scheduleBoardOf(session: BoardsSession, board: Board): ScheduleBoard {
  const characters = charactersOf(session as unknown as CharacterSession);
  const profiles = characters.records().charProfiles;
  const places = locationsOf(session).get().locationProfiles;
  const boards = session.getState().boards;
  // The project's notes are kept across its boards; the active board's are the live ones.
  const live = boards.some((b) => b.id === board.id) ? boards.map((b) => (b.id === board.id ? board : b)) : [board, ...boards];
  const notes = openCardNotes(mergeProjectNotes(live).map((p) => p.note));
  const style = effectiveBoardStyle(board);
  // A script's groups go by its own group word and its cards are beats.
  const groupWords = isScriptLike(style) ? { groupWords: { ...GROUP_LABEL[style], card: "beat", cards: "beats" } } : {};
  return {
    ...groupWords,
    chapters: boardChapters(board, notes, boardArcs()),
    cast: characters.allChars(),
    profileTypes: (name: string) => new Set((profiles[name] ?? []).map((e) => String(e.type))),
    placeFields: (name: string) => new Set((places[name]?.entries ?? []).filter((e) => e.text.trim() !== "").map((e) => e.field)),
  };
}

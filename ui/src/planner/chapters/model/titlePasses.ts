// Applying a title clean-up to the active board as one undoable step.

import { fieldOf, setField, type Board } from "../../model/board";
import { renameChaptersThrough, type ChapterScope } from "./chapterOps";
import { isTitlePass, nameList, titleTransform, type TitleCommand } from "./titleTransforms";

/** The names the names pass writes in capitals, from every board of the project. */
export interface NameSources {
  boards: readonly Board[];
  extraChars?: readonly string[];
  extraLocations?: readonly string[];
  /** Names of the location records. */
  locationNames?: readonly string[];
}

/** Every name the boards' cards carry in a slot field and its stack field, with repeats. */
export function cardNames(
  boards: readonly Board[],
  slotField: "sceneChars" | "slotLocations",
  stackField: "stackChars" | "stackLocations",
): string[] {
  const out: string[] = [];
  const take = (v: unknown) => {
    if (typeof v === "string") out.push(v);
    else if (Array.isArray(v)) for (const x of v) if (typeof x === "string") out.push(x);
  };
  for (const b of boards) {
    for (const v of fieldOf(b, slotField)) take(v);
    for (const list of fieldOf(b, stackField)) if (Array.isArray(list)) for (const v of list) take(v);
  }
  return out;
}

/** The name list of the project for "titles-sentence-names". */
export function projectNameList(src: NameSources): string[] {
  const chars = [...cardNames(src.boards, "sceneChars", "stackChars"), ...(src.extraChars ?? [])];
  const places = [...cardNames(src.boards, "slotLocations", "stackLocations"), ...(src.extraLocations ?? []), ...(src.locationNames ?? [])];
  return nameList(chars, places);
}

function mapTexts(board: Board, field: "titles" | "slotSynopses", f: (t: string) => string): void {
  const arr = fieldOf(board, field);
  if (arr.length > 0)
    setField(
      board,
      field,
      arr.map((v) => (typeof v === "string" && v !== "" ? f(v) : v)),
    );
}

function mapStackTitles(board: Board, f: (t: string) => string): void {
  const arr = fieldOf(board, "stackTitles");
  if (arr.length > 0)
    setField(
      board,
      "stackTitles",
      arr.map((l) => (Array.isArray(l) ? l.map((v) => (typeof v === "string" && v !== "" ? f(v) : v)) : l)),
    );
}

/**
 * The scope after a title command: the four title passes change every slot
 * and stacked title and rename every chapter; the names pass and smart quotes
 * change slot titles, stacked titles and slot synopses, not chapters.
 */
export function applyTitleCommand(scope: ChapterScope, command: TitleCommand, names: readonly string[] = []): ChapterScope {
  const f = titleTransform(command, names);
  const board: Board = { ...scope.board };
  mapTexts(board, "titles", f);
  mapStackTitles(board, f);
  if (isTitlePass(command)) return renameChaptersThrough({ ...scope, board }, f);
  mapTexts(board, "slotSynopses", f);
  return { ...scope, board };
}

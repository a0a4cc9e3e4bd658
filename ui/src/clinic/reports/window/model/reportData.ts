// Everything a report reads, gathered once from the open project: the scene
// rows and acts, the story's arcs, the cast and the board's numbers.

import type { Board } from "../../../../planner/model";
import { actInfo, sceneRows, type ActInfo, type SceneRow } from "./sceneRows";
import type { MatrixLinkIn } from "../../story/model/relationships";
import { rowTechniques, type CardLookup, type TechniqueInfo } from "./techniques";

/** An arc item as the page holds it: its anchors on the active board are slot indexes. */
export type ArcItem = Readonly<Record<string, unknown>>;

export interface ArcListsIn {
  plantPayoffs: readonly ArcItem[];
  storyQuestions: readonly ArcItem[];
  knowledgeItems: readonly ArcItem[];
}

/** Per sense, one value per slot (0–1, 1 the densest scene), null where unread. */
export type SenseDensities = Readonly<Record<"sight" | "sound" | "smell" | "taste" | "touch", readonly (number | null)[]>>;

export interface ReportData {
  board: Board;
  rows: SceneRow[];
  acts: ActInfo[];
  arcs: ArcListsIn;
  /** Every character of the project. */
  characters: readonly string[];
  /** Each character's bio fields by name, as the characters keep them. */
  bios: Readonly<Record<string, unknown>>;
  charColors: Readonly<Record<string, string>>;
  projectName: string;
  /** Null when the prose tools give no sense counts. */
  senses: SenseDensities | null;
  hasCurve: boolean;
  /** Each character's motivation entries ({type, text, …}), as the characters keep them. */
  profiles: Readonly<Record<string, readonly Readonly<Record<string, unknown>>[]>>;
  /** The technique card of each row, aligned with `rows`. */
  techniques: (TechniqueInfo | null)[];
  /** The Motivation Matrix's links with the characters of their entries. */
  matrixLinks: readonly MatrixLinkIn[];
  /** The project's Writing Record and its tracking switch; absent where no page keeps one. */
  writingRecord?: WritingRecordIn;
  /** Changes to the cast a report may offer; absent where no page keeps the characters. */
  castActions?: CastActions;
}

/** What the "dialogue" report asks of the characters. */
export interface CastActions {
  /** Adds another name to a character's "Also Called" unless it is already there. */
  assignAlias(name: string, alias: string): void;
  addCharacter(name: string): void;
  /** Sets the POV character of each slot given, as one undo step. */
  setPovs(povs: Readonly<Record<number, string>>): void;
}

/** What the "record" report reads and switches. */
export interface WritingRecordIn {
  record: unknown;
  tracking: boolean;
  setTracking(on: boolean): void;
}

export interface ReportDataInput {
  board: Board;
  arcs: ArcListsIn;
  characters: readonly string[];
  bios?: Readonly<Record<string, unknown>>;
  charColors?: Readonly<Record<string, string>>;
  projectName?: string;
  senses?: SenseDensities | null;
  profiles?: Readonly<Record<string, readonly Readonly<Record<string, unknown>>[]>>;
  /** The library's summary of a card kind, where it is known. */
  cardOf?: CardLookup;
  matrixLinks?: readonly MatrixLinkIn[];
}

/** The reports' data from the project's parts. */
export function reportData(input: ReportDataInput): ReportData {
  const rows = sceneRows(input.board);
  return {
    board: input.board,
    rows,
    acts: actInfo(rows, input.board.actLabels),
    arcs: input.arcs,
    characters: input.characters,
    bios: input.bios ?? {},
    charColors: input.charColors ?? {},
    projectName: input.projectName ?? "",
    senses: input.senses ?? null,
    hasCurve: rows.some((r) => r.intensity !== null),
    profiles: input.profiles ?? {},
    techniques: rowTechniques(rows, input.cardOf),
    matrixLinks: input.matrixLinks ?? [],
  };
}

export const NO_ARCS: ArcListsIn = { plantPayoffs: [], storyQuestions: [], knowledgeItems: [] };

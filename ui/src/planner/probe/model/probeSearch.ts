// Probe's search over every board and the characters' entries. The indexes
// are read once per board (and once per change of the questions or the
// characters); a query only scans them.

import type { Board } from "../../model/board";
import { indexCharacters, type CharacterSources, type IndexedCharacterEntry } from "./characterIndex";
import type { CharacterEntryKind, ProbeField } from "./probeFields";
import { indexBoard, questionsByBoard, type IndexedScene, type ProbeQuestion, type QuestionsBySlot } from "./sceneIndex";
import { cutText, snippetAt } from "./probeText";

/** What Probe searches: the boards in project order, the story questions and the characters' entries. */
export interface ProbeSources {
  readonly boards: readonly Board[];
  readonly questions: readonly ProbeQuestion[];
  readonly characters: CharacterSources;
}

/** A scene found. */
export interface SceneResult {
  readonly boardId: string;
  readonly boardName: string;
  readonly slot: number;
  readonly label: string;
  /** The track's title on a board with titled tracks, else null. */
  readonly track: string | null;
  /** The card's title, or "(untitled)". */
  readonly title: string;
  /** The matched fields in search order, each once. */
  readonly fields: readonly ProbeField[];
  /** The excerpt of the first matched field; null when that is the title, which the row already shows. */
  readonly snippet: string | null;
}

/** A character entry found. */
export interface CharacterResult {
  readonly character: string;
  readonly kind: CharacterEntryKind;
  /** The entry's text, cut to 180 characters with "…". */
  readonly text: string;
}

export interface ProbeResults {
  readonly scenes: readonly SceneResult[];
  readonly characters: readonly CharacterResult[];
}

/** The prepared indexes of one state of the project. */
export interface PreparedProbe {
  readonly boards: readonly { readonly id: string; readonly name: string; readonly scenes: readonly IndexedScene[] }[];
  readonly characters: readonly IndexedCharacterEntry[];
}

const NO_QUESTIONS: QuestionsBySlot = new Map();

/** Keeps the indexes between calls: a board, the question list and the character maps are read again only when replaced. */
export class ProbeIndex {
  private readonly boards = new WeakMap<Board, { questions: QuestionsBySlot; scenes: IndexedScene[] }>();
  private questions: { list: readonly ProbeQuestion[]; first: string | null; byBoard: Map<string, Map<number, string[]>> } | null = null;
  private characters: { sources: CharacterSources; entries: IndexedCharacterEntry[] } | null = null;

  /** The indexes of `sources`, reusing every part that has not been replaced. */
  prepare(sources: ProbeSources): PreparedProbe {
    const first = sources.boards[0]?.id ?? null;
    const q = this.questions;
    if (!q || q.list !== sources.questions || q.first !== first) {
      this.questions = { list: sources.questions, first, byBoard: questionsByBoard(sources.questions, first) };
    }
    const byBoard = this.questions!.byBoard;
    const boards = sources.boards.map((board) => {
      const questions = byBoard.get(board.id) ?? NO_QUESTIONS;
      let kept = this.boards.get(board);
      if (!kept || !sameQuestions(kept.questions, questions)) {
        kept = { questions, scenes: indexBoard(board, questions) };
        this.boards.set(board, kept);
      }
      return { id: board.id, name: board.name, scenes: kept.scenes };
    });
    const c = this.characters;
    const s = sources.characters;
    if (!c || c.sources.motivations !== s.motivations || c.sources.facts !== s.facts || c.sources.backstory !== s.backstory) {
      this.characters = { sources: s, entries: indexCharacters(s) };
    }
    return { boards, characters: this.characters!.entries };
  }
}

function sameQuestions(a: QuestionsBySlot, b: QuestionsBySlot): boolean {
  if (a === b) return true;
  if (a.size !== b.size) return false;
  for (const [slot, list] of a) {
    const other = b.get(slot);
    if (!other || other.length !== list.length || other.some((t, i) => t !== list[i])) return false;
  }
  return true;
}

function matchScene(board: PreparedProbe["boards"][number], scene: IndexedScene, query: string): SceneResult | null {
  const fields: ProbeField[] = [];
  let first: IndexedScene["texts"][number] | null = null;
  for (const t of scene.texts) {
    if (fields.includes(t.field) || !t.lower.includes(query)) continue;
    fields.push(t.field);
    first ??= t;
  }
  if (!first) return null;
  return {
    boardId: board.id,
    boardName: board.name,
    slot: scene.slot,
    label: scene.label,
    track: scene.track,
    title: scene.title ?? "(untitled)",
    fields,
    snippet: first.field === "title" ? null : snippetAt(first.text, first.lower, query),
  };
}

/** The scenes and character entries that hold `query` (trimmed, any case); nothing for an empty query. */
export function searchProbe(prepared: PreparedProbe, query: string): ProbeResults {
  const q = query.trim().toLowerCase();
  if (q === "") return { scenes: [], characters: [] };
  const scenes: SceneResult[] = [];
  for (const board of prepared.boards) {
    const titled: SceneResult[] = [];
    const rest: SceneResult[] = [];
    for (const scene of board.scenes) {
      const hit = matchScene(board, scene, q);
      if (hit) (hit.fields[0] === "title" ? titled : rest).push(hit);
    }
    scenes.push(...titled, ...rest);
  }
  const characters = prepared.characters
    .filter((e) => e.lower.includes(q))
    .map((e) => ({ character: e.character, kind: e.kind, text: cutText(e.text, 180) }));
  return { scenes, characters };
}

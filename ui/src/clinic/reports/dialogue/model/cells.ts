// One dialogue cell per slot: the slot's card and each stacked card read
// with their own tags and POV, added together. Research cards are not read
// (their tags still count as present); Non-Fiction scenes are skipped.

import { noteToParas } from "../../../../exchange";
import { effectiveBoardStyle, trackTitleAt, type Board } from "../../../../planner/model";
import { resolveStyle, STYLE_LABEL, isScriptLike } from "../../../../writer/model";
import { nameFinder } from "./names";
import { readProse, type ProseScene } from "./readProse";
import { readScript } from "./readScript";
import { cachedReading, readingKey } from "./textCache";
import {
  addTo,
  emptyReading,
  MAX_SAMPLES,
  speakerOf,
  type CastEntry,
  type DialogueCell,
  type SkippedFormat,
  type SlotDialogue,
  type TextReading,
} from "./types";

export interface DialogueCells {
  cells: SlotDialogue[];
  skipped: SkippedFormat[];
}

interface CardText {
  note: unknown;
  chars: string[];
  pov: string | null;
  research: boolean;
  stack: number | null;
}

const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x.trim() !== "") : []);
const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);

function cardsOf(board: Board, i: number): CardText[] {
  const cards: CardText[] = [
    {
      note: board.notes?.[i],
      chars: names(board.sceneChars?.[i]),
      pov: text(at(board.slotPovChars, i)),
      research: board.slotModes?.[i] === "research",
      stack: null,
    },
  ];
  const stack = board.slotStacks?.[i];
  if (Array.isArray(stack)) {
    stack.forEach((_, j) =>
      cards.push({
        note: at(at(board.stackNotes, i), j),
        chars: names(at(at(board.stackChars, i), j)),
        pov: text(at(at(board.stackPovChars, i), j)),
        research: at(at(board.stackModes, i), j) === "research",
        stack: j,
      }),
    );
  }
  return cards;
}

function merge(into: TextReading, r: TextReading): void {
  into.words += r.words;
  into.dialogue += r.dialogue;
  into.unattributed += r.unattributed;
  for (const [name, s] of Object.entries(r.bySpeaker)) {
    const t = speakerOf(into, name);
    t.certain += s.certain;
    t.likely += s.likely;
    t.lines += s.lines;
  }
  for (const [k, n] of Object.entries(r.strangers)) addTo(into.strangers, k, n);
  for (const [k, list] of Object.entries(r.strangerSamples)) {
    const kept = (into.strangerSamples[k] ??= []);
    for (const s of list) if (kept.length < MAX_SAMPLES) kept.push(s);
  }
  for (const [k, n] of Object.entries(r.voiceOver)) addTo(into.voiceOver, k, n);
  into.turns.push(...r.turns);
  into.speeches.push(...r.speeches);
  into.firstPerson += r.firstPerson;
  into.narrationSentences += r.narrationSentences;
  into.firstPersonSentences += r.firstPersonSentences;
  into.narrationWords += r.narrationWords;
  for (const [k, n] of Object.entries(r.namedInNarration)) addTo(into.namedInNarration, k, n);
}

/** The cells of every slot of the board, and the Non-Fiction scenes left unread. */
export function dialogueCells(board: Board, cast: readonly CastEntry[]): DialogueCells {
  const castJson = JSON.stringify(cast);
  const castByName = new Map(cast.map((c) => [c.name, c]));
  let finder: ReturnType<typeof nameFinder> | null = null;
  const boardStyle = effectiveBoardStyle(board);
  const plainScenes = { n: 0 };
  const cells = board.slotIds.map((kind, i): SlotDialogue => {
    if (kind === null || kind === undefined) return "na";
    const style = resolveStyle(boardStyle, board.trackStyles?.[trackTitleAt(board, i) ?? ""]);
    const cards = cardsOf(board, i);
    if (style === "plain") {
      if (cards.some((c) => !c.research && text(c.note) !== null)) plainScenes.n++;
      return "na";
    }
    const script = isScriptLike(style);
    const cell: DialogueCell = {
      ...emptyReading(),
      slot: i,
      title: text(board.titles?.[i]),
      chapter: text(at(board.slotChapterTags, i)),
      pov: cards[0].pov,
      present: [...new Set(cards.flatMap((c) => c.chars))],
      script,
    };
    cards.forEach((c, k) => {
      if (k > 0) cell.turns.push(null);
      if (c.research || typeof c.note !== "string" || c.note.trim() === "") return;
      const note = c.note;
      const key = readingKey(script, castJson, c.pov, c.chars, note);
      merge(
        cell,
        cachedReading(key, () => {
          const paras = noteToParas(note).map((p) => ({
            el: p.el,
            text: p.runs
              .map((r) => r.text)
              .join("")
              .trim(),
          }));
          if (script) return readScript(paras, cast, c.stack);
          finder ??= nameFinder(cast);
          const scene: ProseScene = { cast, castByName, finder, narrator: c.pov, sceneCast: c.chars, stack: c.stack };
          return readProse(
            paras.map((p) => p.text),
            scene,
          );
        }),
      );
    });
    return cell.words === 0 ? null : cell;
  });
  return { cells, skipped: plainScenes.n > 0 ? [{ format: STYLE_LABEL.plain, scenes: plainScenes.n }] : [] };
}

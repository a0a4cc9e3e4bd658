// A manuscript of any length built in code, for the compile tests, the
// end-to-end documents and the benchmarks. The prose is seeded, so the same
// call gives the same board every time; every scene opens and closes with a
// sentence naming it, so a test can find each one in what a writer produced.

import type { Board } from "../../planner/model";
import { beatIdSpan } from "../../writer/model";

const WORDS = (
  "the a of and to in was he she it that with his her on for as had at by from they not but " +
  "rain window letter morning silence corridor lantern harbour stranger promise river door " +
  "walked turned waited whispered remembered carried opened closed watched listened smiled " +
  "quiet narrow bright cold heavy distant sudden gentle old broken hidden familiar"
).split(" ");

/** A small seeded generator (mulberry32). */
function seeded(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function sentence(rand: () => number, words: number): string {
  const out: string[] = [];
  for (let k = 0; k < words; k++) out.push(WORDS[Math.floor(rand() * WORDS.length)]);
  out[0] = out[0][0].toUpperCase() + out[0].slice(1);
  return `${out.join(" ")}.`;
}

/** The sentence a scene opens with, and the one it closes with. */
export function sceneMarks(n: number): { first: string; last: string } {
  const id = String(n).padStart(4, "0");
  return { first: `Scene ${id} opens here.`, last: `Scene ${id} closes here.` };
}

function beatId(n: number): string {
  return `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
}

function proseNote(rand: () => number, n: number, words: number): string {
  const marks = sceneMarks(n);
  const paras: string[] = [];
  let left = Math.max(0, words - 8);
  let first = true;
  while (left > 0 || first) {
    const inPara = Math.min(left, 40 + Math.floor(rand() * 80));
    const sentences: string[] = first ? [marks.first] : [];
    let used = 0;
    while (used < inPara) {
      const len = Math.min(inPara - used, 6 + Math.floor(rand() * 14));
      sentences.push(sentence(rand, len));
      used += len;
    }
    left -= inPara;
    if (left <= 0) sentences.push(marks.last);
    const text = sentences.join(" ");
    // Some emphasis, as real prose has.
    paras.push(`<p>${rand() < 0.2 ? text.replace(/^(\S+ \S+)/, "<em>$1</em>") : text}</p>`);
    first = false;
  }
  return beatIdSpan(beatId(n)) + paras.join("");
}

function scriptNote(rand: () => number, n: number, words: number): string {
  const marks = sceneMarks(n);
  const out = [`<p class="s-slug">INT. ROOM ${n} - NIGHT</p>`, `<p class="s-action">${marks.first}</p>`];
  let left = Math.max(0, words - 12);
  const speakers = ["ANA", "BEN", "CLARA"];
  while (left > 0) {
    const len = Math.min(left, 8 + Math.floor(rand() * 30));
    if (rand() < 0.35) out.push(`<p class="s-action">${sentence(rand, len)}</p>`);
    else {
      out.push(`<p class="s-char">${speakers[Math.floor(rand() * speakers.length)]}</p>`);
      if (rand() < 0.15) out.push('<p class="s-paren">(quietly)</p>');
      out.push(`<p class="s-dial">${sentence(rand, len)}</p>`);
    }
    left -= len;
  }
  out.push(`<p class="s-action">${marks.last}</p>`);
  return beatIdSpan(beatId(n)) + out.join("");
}

/** What kind of manuscript to build. */
export interface FixtureOptions {
  /** About how many words in all. */
  words: number;
  chapters: number;
  /** Scenes in each chapter; every third scene is a stacked card under the one before. */
  scenesPerChapter?: number;
  style?: "book" | "plain" | "script" | "play";
  seed?: number;
}

/** A board of chapters and scenes (slot cards with some stacked cards) holding about `words` words. */
export function manuscriptFixture(opts: FixtureOptions): Board {
  const rand = seeded(opts.seed ?? 7);
  const perChapter = Math.max(1, opts.scenesPerChapter ?? 4);
  const scenes = opts.chapters * perChapter;
  const wordsPerScene = Math.max(12, Math.round(opts.words / scenes));
  const script = opts.style === "script" || opts.style === "play";
  const board: Board = {
    id: "fixture-board",
    name: "Fixture",
    writingStyle: opts.style ?? "book",
    slotIds: [],
    titles: [],
    notes: [],
    slotStacks: [],
    stackTitles: [],
    stackNotes: [],
    slotChapterTags: [],
    stackChapterTags: [],
    chapterTitles: [],
    chapterOrder: [],
  };
  const push = <T>(field: string, value: T) => (board[field] as T[]).push(value);
  let n = 0;
  for (let c = 0; c < opts.chapters; c++) {
    const chapter = `Chapter name ${c + 1}`;
    board.chapterOrder!.push(chapter);
    for (let s = 0; s < perChapter; s++) {
      n++;
      const note = script ? scriptNote(rand, n, wordsPerScene) : proseNote(rand, n, wordsPerScene);
      const stacked = s % 3 === 2 && board.slotIds.length > 0;
      if (stacked) {
        const last = board.slotIds.length - 1;
        (board.slotStacks![last] ??= []).push(-1);
        ((board.stackTitles as (string | null)[][])[last] ??= []).push(`Scene ${n}`);
        ((board.stackNotes as (string | null)[][])[last] ??= []).push(note);
        ((board.stackChapterTags as (string | null)[][])[last] ??= []).push(null);
        continue;
      }
      push("slotIds", -1);
      push("titles", `Scene ${n}`);
      push("notes", note);
      push("slotStacks", null);
      push("stackTitles", null);
      push("stackNotes", null);
      push("slotChapterTags", chapter);
      push("stackChapterTags", null);
      push("chapterTitles", board.slotIds.length === 1 ? "Main" : null);
    }
  }
  return board;
}

/** How many scenes a fixture of these options has. */
export function fixtureSceneCount(opts: FixtureOptions): number {
  return opts.chapters * Math.max(1, opts.scenesPerChapter ?? 4);
}

// Chapters & Word Count: the book's totals, a row per chapter (or per scene
// without chapters), words by act and the readings.

import { chapterIndexOf, chapterPrimaries } from "../../../../planner/model";
import type { Insight } from "../../window/model/insight";
import type { ReportData } from "../../window/model/reportData";
import { isDrafted, type ActInfo, type SceneRow } from "../../window/model/sceneRows";

export interface ChapterRow {
  name: string;
  words: number;
  act: number;
  status: string | null;
  /** The slot a click opens. */
  first: number;
}

export interface ChaptersWords {
  total: number;
  drafted: number;
  scenes: number;
  average: number | null;
  target: number | null;
  chapters: ChapterRow[];
  byChapter: boolean;
  acts: ActInfo[];
  insights: Insight[];
}

function chapterRows(data: ReportData): ChapterRow[] | null {
  const { board, rows } = data;
  const order = board.chapterOrder;
  if (!Array.isArray(order) || order.length === 0 || !board.chapterSlotOrder) return null;
  const bySlot = new Map(rows.map((r) => [r.i, r]));
  const index = chapterIndexOf(board);
  const out: ChapterRow[] = [];
  for (const name of order) {
    const own = chapterPrimaries(index, name)
      .map((s) => bySlot.get(s))
      .filter((r): r is SceneRow => r !== undefined);
    if (own.length === 0) continue;
    out.push({ name, words: own.reduce((t, r) => t + r.words, 0), act: own[0].act, status: own[0].status, first: own[0].i });
  }
  return out.length > 0 ? out : null;
}

const joinActs = (labels: readonly string[]): string =>
  labels.length <= 1 ? (labels[0] ?? "") : `${labels.slice(0, -1).join(", ")} & ${labels[labels.length - 1]}`;

/** Chapters & Word Count of the reports' data. */
export function chaptersWords(data: ReportData): ChaptersWords {
  const { rows, acts } = data;
  const total = rows.reduce((t, r) => t + r.words, 0);
  const drafted = rows.filter(isDrafted).length;
  const written = rows.filter((r) => r.words > 0);
  const target = typeof data.board.targetWordCount === "number" && data.board.targetWordCount > 0 ? data.board.targetWordCount : null;
  const own = chapterRows(data);
  const chapters = own ?? rows.map((r) => ({ name: r.title, words: r.words, act: r.act, status: r.status, first: r.i }));
  const insights: Insight[] = [];
  if (written.length > 0) {
    const longest = written.reduce((a, b) => (b.words > a.words ? b : a));
    insights.push({
      kind: "info",
      lead: "Longest scene:",
      text: `“${longest.title}” at ${longest.words.toLocaleString()} words (${Math.round((100 * longest.words) / total)}% of the book).`,
      slot: longest.i,
    });
    const empty = acts.filter((a) => a.words === 0).map((a) => a.label);
    if (empty.length > 0) {
      const remaining = target !== null && target > total ? target - total : 0;
      insights.push({
        kind: "warning",
        lead: `${joinActs(empty)} ${empty.length === 1 ? "is" : "are"} unwritten.`,
        text: `${remaining.toLocaleString()} remain against target.`,
      });
    }
    const shortest = written.reduce((a, b) => (b.words < a.words ? b : a));
    insights.push({
      kind: "good",
      lead: `Average written scene is ${Math.round(total / written.length).toLocaleString()} words.`,
      text: `Shortest is “${shortest.title}” at ${shortest.words.toLocaleString()}.`,
      slot: shortest.i,
    });
  }
  return {
    total,
    drafted,
    scenes: rows.length,
    average: drafted > 0 ? Math.round(total / drafted) : null,
    target,
    chapters,
    byChapter: own !== null,
    acts,
    insights,
  };
}

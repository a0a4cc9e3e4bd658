// The question asked before cards change chapter as a side effect: giving a
// scene a chapter while its stacked cards carry others, or stacking a card
// whose cards belong to other chapters onto a card of a chapter.

import { GROUP_LABEL, type WritingStyle } from "../../writer/model";

/** What the writer is asked, ready to show. */
export interface ChapterChangeQuestion {
  readonly action: "assign" | "stack";
  readonly title: string;
  readonly confirmLabel: string;
  /** Who moves from which chapters into which. */
  readonly text: string;
  /** The chapters left without cards, or null. */
  readonly emptiedText: string | null;
}

/** What the question is built from. */
export interface ChapterChangeInput {
  action: "assign" | "stack";
  style: WritingStyle;
  /** The card being assigned (assign) or the card being stacked (stack). */
  cardTitle: string;
  /** assign: how many stacked cards change chapter; stack: how many cards are stacked under the moving card. */
  count: number;
  fromChapters: readonly string[];
  intoChapter: string;
  /** The title of the card that receives the stack (stack), or of the scene being assigned (assign); may be empty. */
  targetTitle: string;
  emptied: readonly string[];
}

/** Names joined with commas and a final " and ". */
export function joinNames(names: readonly string[]): string {
  if (names.length <= 1) return names.join("");
  return `${names.slice(0, -1).join(", ")} and ${names[names.length - 1]}`;
}

function plural(n: number, one: string): string {
  return n === 1 ? one : `${one}s`;
}

/** The chapter-change question for assigning a scene to a chapter or stacking a card onto another. */
export function chapterChangeQuestion(input: ChapterChangeInput): ChapterChangeQuestion {
  const group = GROUP_LABEL[input.style] ?? GROUP_LABEL.book;
  const title =
    input.action === "assign"
      ? `Give “${input.cardTitle}” ${group.one.toLowerCase()} ${input.intoChapter}?`
      : `Stack onto “${input.targetTitle}”?`;
  const confirmLabel = input.action === "assign" ? `Assign ${group.one}` : "Stack";
  let who: string;
  let many: boolean;
  if (input.action === "assign") {
    who = input.count === 1 ? "Its assigned card" : `Its ${input.count} assigned cards`;
    many = input.count !== 1;
  } else {
    who = `“${input.cardTitle}”${input.count > 0 ? ` and its ${input.count} stacked ${plural(input.count, "card")}` : ""}`;
    many = input.count > 0;
  }
  const fromWord = input.fromChapters.length > 1 ? group.many : group.one;
  const into = `${group.one} ${input.intoChapter}${input.targetTitle !== "" ? `, ${input.targetTitle}` : ""}`;
  const text = `${who}${many ? " move" : " moves"} from ${fromWord} ${joinNames(input.fromChapters)} into ${into}.`;
  const emptiedText = input.emptied.length > 0 ? `${joinNames(input.emptied)} will have no cards left.` : null;
  return { action: input.action, title, confirmLabel, text, emptiedText };
}

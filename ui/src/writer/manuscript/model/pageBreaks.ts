// Where a screenplay's pages break, drawn in the editable text: the
// paginator names each page's first character by an offset and a snippet of
// the beat's counted text, which the editor's own counted text finds again.

import { countedWalk, findBySnippet } from "./countedText";

/** The start of one page after the first, as the paginator reports it. */
export interface PageStart {
  /** The beat key ("<slot>:<stack or -1>"). */
  key: string;
  /** Index into the beat's counted text. */
  offset: number;
  /** The 24 counted characters from there. */
  snippet: string;
  /** The page before ended inside a speech that goes on ("(MORE)"). */
  more: boolean;
  /** This page begins inside a continued speech ("(CONT'D)"). */
  contd: boolean;
}

/** A page break found in an editor: the DOM position of the page's first character and its marks. */
export interface BreakSpot {
  /** The number of the page that begins here. */
  page: number;
  node: Node;
  offset: number;
  more: boolean;
  contd: boolean;
}

/** The page breaks of one beat's editor; `starts` are every page start of the script, the first page being page 1. */
export function locatePageBreaks(editor: Element, key: string, starts: readonly PageStart[]): BreakSpot[] {
  const mine = starts.map((s, i) => ({ s, page: i + 2 })).filter(({ s }) => s.key === key);
  if (mine.length === 0) return [];
  const counted = countedWalk([editor], { joinAfterHyphen: true });
  if (counted.text === "") return [];
  return mine.map(({ s, page }) => {
    const i = findBySnippet(counted.text, s.snippet, s.offset);
    return { page, node: counted.nodes[i], offset: counted.offsets[i], more: s.more, contd: s.contd };
  });
}

/** The texts of a break mark: "(MORE)" when the last page ended mid-speech, the page number, "(CONT'D)" when this one starts mid-speech. */
export function breakLabels(spot: Pick<BreakSpot, "page" | "more" | "contd">): { more: string | null; page: string; contd: string | null } {
  return { more: spot.more ? "(MORE)" : null, page: `${spot.page}.`, contd: spot.contd ? "(CONT'D)" : null };
}

// Room below the Beat Writer's text. The engine paints the whole sheet again
// whenever the height of what the page scrolls changes, and with the editor
// ending at its last line every new line changed it: in a long beat with its
// flags painted, that key's frame took 25-40 ms. The editor now keeps between
// a quarter and three quarters of the page's height clear below its text, and
// moves that edge only once typing pauses.

import { useCallback, useEffect, useRef, type RefObject } from "react";
import { deferred, type Deferred } from "../../kit/deferred";

/** The room set below the text, and the least and most left before it is set again, as shares of the page's height. */
const ROOM = 0.5;
const LEAST = 0.25;
const MOST = 0.75;
/** The pause in typing after which the room is looked at again. */
const QUIET_MS = 300;

/**
 * The editor's least height for text `content` px tall in a page `page` px high, when the one it has
 * (`current`, null before any) leaves too little room below the text or too much; otherwise null.
 */
export function roomHeight(content: number, current: number | null, page: number): number | null {
  if (current !== null) {
    const left = current - content;
    if (left >= LEAST * page && left <= MOST * page) return null;
  }
  return Math.ceil(content + ROOM * page);
}

/** The bottom of the editor's text, from the editor's top: read from its last child alone. */
function textBottom(editor: HTMLElement): number {
  const last = editor.lastChild;
  if (!last) return 0;
  if (last instanceof HTMLElement) return last.offsetTop + last.offsetHeight;
  const range = editor.ownerDocument.createRange();
  range.selectNode(last);
  return range.getBoundingClientRect().bottom - editor.getBoundingClientRect().top;
}

/**
 * Keeps room below the text of `editor` in the scrolling `page`, set again for each beat (`beat`),
 * when either changes size, and after an edit once typing pauses (`edited`).
 */
export function useEditorRoom(editor: RefObject<HTMLElement | null>, page: RefObject<HTMLElement | null>, beat: unknown): () => void {
  const later = useRef<Deferred | null>(null);
  useEffect(() => {
    const el = editor.current;
    const box = page.current;
    if (!el || !box) return;
    let room: number | null = null;
    const look = () => {
      const next = roomHeight(textBottom(el), room, box.clientHeight);
      if (next === null) return;
      room = next;
      el.style.setProperty("--bw-room", `${next}px`);
    };
    look();
    const check = deferred(look, QUIET_MS);
    later.current = check;
    const resized = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(() => check.schedule());
    resized?.observe(el);
    resized?.observe(box);
    return () => {
      resized?.disconnect();
      check.cancel();
      later.current = null;
      el.style.removeProperty("--bw-room");
    };
  }, [editor, page, beat]);
  return useCallback(() => later.current?.schedule(), []);
}

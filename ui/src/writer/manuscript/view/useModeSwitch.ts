// Switching between Review, Pages and Edit without losing the writer's
// place: the place in the editors (the caret, or the first beat in view)
// goes to the pages, and the place on the pages comes back to the editors.

import { useCallback, useRef, type RefObject } from "react";
import { countedIndexOf, countedWalk, findBySnippet, snippetAt } from "../model/countedText";
import { beatKeyOf, placeOfBeatKey, type ManuscriptBeat } from "../model/manuscriptBeats";
import type { BeatRuntime } from "./beatRuntime";
import { writePageItem } from "../../../kit/storage";
import type { Place, PlaceOps } from "./PagesView";
import { rectOf } from "./ranges";

/** The Manuscript view's three modes. */
export type Mode = "review" | "pages" | "edit";

/** What the mode switch is given. */
export interface ModeSwitchInput {
  mode: Mode;
  setModeState(mode: Mode): void;
  runtime: RefObject<Map<string, BeatRuntime>>;
  beatsRef: RefObject<ManuscriptBeat[]>;
  scroller: HTMLDivElement | null;
  commitPending(): void;
  /** A screenplay opens in Pages whatever was chosen before, so its mode is not remembered. */
  screenplay: boolean;
}

/** The mode change that keeps the place, and the opening of a beat clicked on the pages. */
export function useModeSwitch({ mode, setModeState, runtime, beatsRef, scroller, commitPending, screenplay }: ModeSwitchInput) {
  const pagesRef = useRef<PlaceOps>(null);

  const editorPlace = useCallback((): Place | null => {
    const sel = window.getSelection();
    if (mode === "edit" && sel && sel.rangeCount > 0) {
      for (const [, rt] of runtime.current) {
        const r = sel.getRangeAt(0);
        if (rt.el && rt.el.contains(r.startContainer)) {
          const c = countedWalk([rt.el]);
          const i = Math.max(0, countedIndexOf(c, r.startContainer, r.startOffset));
          return { key: beatKeyOf(rt.slot, rt.stack), offset: i, snippet: snippetAt(c.text, i), y: rectOf(r).top };
        }
      }
    }
    if (!scroller) return null;
    const top = scroller.getBoundingClientRect().top;
    for (const b of beatsRef.current) {
      const rt = runtime.current.get(b.id);
      if (!rt?.el) continue;
      const r = rt.el.getBoundingClientRect();
      if (r.bottom <= top + 12) continue;
      const c = countedWalk([rt.el]);
      let i = 0;
      const probe = (document as Document & { caretRangeFromPoint?: (x: number, y: number) => Range | null }).caretRangeFromPoint?.(
        r.left + 2,
        Math.max(r.top, top + 12) + 2,
      );
      if (probe && rt.el.contains(probe.startContainer)) i = Math.max(0, countedIndexOf(c, probe.startContainer, probe.startOffset));
      return { key: beatKeyOf(rt.slot, rt.stack), offset: i, snippet: snippetAt(c.text, i), y: Math.max(r.top, top) };
    }
    return null;
  }, [mode, scroller]);

  const gotoEditorPlace = useCallback(
    (place: Place | null, caret: boolean) => {
      if (!place || !scroller) return;
      const at = placeOfBeatKey(place.key);
      if (!at) return;
      const rt = [...runtime.current.values()].find((r) => r.slot === at.slot && r.stack === at.stack);
      if (!rt?.el) return;
      const c = countedWalk([rt.el]);
      const i = c.text === "" ? -1 : findBySnippet(c.text, place.snippet, place.offset);
      const range = document.createRange();
      if (i >= 0) range.setStart(c.nodes[i], c.nodes[i].nodeType === 3 ? c.offsets[i] : 0);
      else range.setStart(rt.el, 0);
      range.collapse(true);
      const rect = rectOf(range);
      const top = rect.height > 0 || rect.top !== 0 ? rect.top : rt.el.getBoundingClientRect().top;
      scroller.scrollTop += top - place.y;
      if (caret) {
        rt.el.focus();
        const sel = window.getSelection();
        sel?.removeAllRanges();
        sel?.addRange(range);
      }
    },
    [scroller],
  );

  const setMode = useCallback(
    async (next: Mode) => {
      if (next === mode) return;
      if (next === "pages") {
        const place = editorPlace();
        commitPending();
        setModeState("pages");
        if (place) pagesRef.current?.goto(place);
      } else if (mode === "pages") {
        const place = (await pagesRef.current?.where()) ?? null;
        setModeState(next);
        requestAnimationFrame(() => gotoEditorPlace(place, next === "edit"));
      } else {
        if (mode === "edit") commitPending();
        setModeState(next);
      }
      if (next !== "pages" && !screenplay) writePageItem("doc-view-mode", next);
    },
    [commitPending, editorPlace, gotoEditorPlace, mode, screenplay],
  );

  const openBeatFromPages = useCallback(
    (slot: number, stack: number | null, place: Place | null) => {
      setModeState("edit");
      if (!screenplay) writePageItem("doc-view-mode", "edit");
      requestAnimationFrame(() => {
        if (place) gotoEditorPlace(place, true);
        else
          gotoEditorPlace(
            { key: beatKeyOf(slot, stack), offset: 0, snippet: "", y: (scroller?.getBoundingClientRect().top ?? 0) + 24 },
            true,
          );
      });
    },
    [gotoEditorPlace, screenplay, scroller],
  );

  return { pagesRef, setMode, openBeatFromPages };
}

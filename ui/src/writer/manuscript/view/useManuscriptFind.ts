// Find and replace across the beat editors: the matches are marked with CSS
// highlights where the engine has them, the current one is selected and
// scrolled to the middle, and replacing (Edit mode only) commits the beats
// it changed.

import { useCallback, useEffect, useRef, useState } from "react";
import { findIn, replaceAllIn, stepMatch, textNodesOf, type TextMatch } from "../model/findMatches";
import { rangeOf, rectOf } from "./ranges";
import type { BeatEditors } from "./useBeatEditors";
import type { Mode } from "./useModeSwitch";

const HIGHLIGHT_ALL = "qm-find";
const HIGHLIGHT_CURRENT = "qm-find-current";

interface Highlights {
  set(name: string, h: unknown): void;
  delete(name: string): void;
}

function highlightRegistry(): { registry: Highlights; make: (ranges: Range[]) => unknown } | null {
  const css = (globalThis as { CSS?: { highlights?: Highlights } }).CSS;
  const H = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  if (!css?.highlights || typeof H !== "function") return null;
  return { registry: css.highlights, make: (ranges) => new H(...ranges) };
}

/** What find works on: the beat editors, the mode and the scrolling element. */
export interface FindInput {
  editors: Pick<BeatEditors, "editors" | "runtime" | "beatOfNode" | "recount" | "commit" | "commitAll">;
  mode: Mode;
  scroller: HTMLDivElement | null;
}

/** The find bar's state and its operations. */
export function useManuscriptFind({ editors: beatEditors, mode, scroller }: FindInput) {
  const { editors, runtime, beatOfNode, recount, commit, commitAll } = beatEditors;
  const [findOpen, setFindOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [replacement, setReplacement] = useState("");
  const [matches, setMatches] = useState<{ list: TextMatch[]; current: number; searched: string | null }>({
    list: [],
    current: -1,
    searched: null,
  });
  const findInputRef = useRef<HTMLInputElement>(null);

  const showMatch = useCallback(
    (list: TextMatch[], i: number) => {
      const reg = highlightRegistry();
      if (reg) {
        reg.registry.set(HIGHLIGHT_ALL, reg.make(list.map(rangeOf)));
        if (i >= 0 && list[i]) reg.registry.set(HIGHLIGHT_CURRENT, reg.make([rangeOf(list[i])]));
        else reg.registry.delete(HIGHLIGHT_CURRENT);
      }
      const m = list[i];
      if (!m || !scroller) return;
      const r = rangeOf(m);
      const sel = window.getSelection();
      sel?.removeAllRanges();
      sel?.addRange(r);
      const rect = rectOf(r);
      const view = scroller.getBoundingClientRect();
      scroller.scrollTop += rect.top + rect.height / 2 - (view.top + view.height / 2);
    },
    [scroller],
  );

  const runFind = useCallback(
    (dir: 1 | -1 = 1, keepPlace = false) => {
      const list = findIn(editors(), query);
      let i: number;
      if (matches.searched === query && !keepPlace) i = stepMatch(matches.current, list.length, dir);
      else i = list.length === 0 ? -1 : Math.min(Math.max(0, keepPlace ? matches.current : 0), list.length - 1);
      setMatches({ list, current: i, searched: query });
      showMatch(list, i);
    },
    [editors, matches, query, showMatch],
  );

  const clearFind = useCallback(() => {
    const reg = highlightRegistry();
    reg?.registry.delete(HIGHLIGHT_ALL);
    reg?.registry.delete(HIGHLIGHT_CURRENT);
    setMatches({ list: [], current: -1, searched: null });
  }, []);

  const replaceCurrent = () => {
    const m = matches.list[matches.current];
    if (!m || mode !== "edit") return;
    const value = m.node.nodeValue ?? "";
    m.node.nodeValue = value.slice(0, m.start) + replacement + value.slice(m.end);
    const id = beatOfNode(m.node);
    if (id) {
      recount(id);
      commit(id);
    }
    runFind(1, true);
  };

  const replaceEverywhere = () => {
    if (mode !== "edit" || query === "") return;
    for (const [id, rt] of runtime.current) {
      if (!rt.el) continue;
      let changed = false;
      for (const node of textNodesOf(rt.el)) {
        const out = replaceAllIn(node.nodeValue ?? "", query, replacement);
        if (out.count > 0) {
          node.nodeValue = out.text;
          changed = true;
        }
      }
      if (changed) recount(id);
    }
    commitAll();
    runFind(1, true);
  };

  useEffect(() => () => clearFind(), [clearFind]);

  return {
    findOpen,
    setFindOpen,
    query,
    setQuery,
    replacement,
    setReplacement,
    matches,
    findInputRef,
    runFind,
    clearFind,
    replaceCurrent,
    replaceEverywhere,
  };
}

/** The find bar's state and operations as the view and the bar use them. */
export type ManuscriptFind = ReturnType<typeof useManuscriptFind>;

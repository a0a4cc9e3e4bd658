// The tag popover in the Manuscript's Edit mode: each beat is an editor of
// its own, so the popover works in the beat that holds the selection and
// commits that beat at once after a marker changes.

import { useCallback, useRef, type MouseEvent as ReactMouseEvent, type RefObject } from "react";
import type { TagHost } from "../model";
import { useTagPopover } from "./useTagPopover";

/** The Manuscript's beat editors as far as tagging reads them. */
export interface ManuscriptBeatEditors {
  runtime: RefObject<Map<string, { el: HTMLElement | null; slot: number; stack: number | null }>>;
  onInput(id: string): void;
  commit(id: string): void;
}

export function useManuscriptTagging(
  editors: ManuscriptBeatEditors,
  hostOf: ((slot: number, stack: number | null) => TagHost | null) | undefined,
  editing: boolean,
) {
  const live = useRef({ editors, hostOf });
  live.current = { editors, hostOf };
  const beatOf = (el: HTMLElement): [string, { slot: number; stack: number | null }] | null => {
    for (const [id, rt] of live.current.editors.runtime.current ?? []) if (rt.el === el) return [id, rt];
    return null;
  };
  const tagging = useTagPopover({
    rootOf: (node) => {
      for (const rt of live.current.editors.runtime.current?.values() ?? []) if (rt.el?.contains(node)) return rt.el;
      return null;
    },
    hostOf: (root) => {
      const beat = beatOf(root);
      return beat ? (live.current.hostOf?.(beat[1].slot, beat[1].stack) ?? null) : null;
    },
    changed: (root) => {
      const beat = beatOf(root);
      if (!beat) return;
      live.current.editors.onInput(beat[0]);
      live.current.editors.commit(beat[0]);
    },
  });
  const { onSelection, onMarker } = tagging;
  const onContextMenu = useCallback(
    (e: ReactMouseEvent) => {
      if (editing && live.current.hostOf && !onSelection(e)) onMarker(e);
    },
    [editing, onSelection, onMarker],
  );
  return { onContextMenu, popover: editing ? tagging.popover : null };
}

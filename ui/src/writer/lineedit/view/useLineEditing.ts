// Line Editing in an editor: the engine over the editor's blocks, its flags
// painted as the "qm-lineedit" highlight and counted for the toolbar. A key
// press only tells the engine which block changed; the engine reads and
// checks once typing pauses. The flags of a block being typed in are taken
// off until then where the edit may have moved text under them (their places
// no longer match it), and repainting them under every key would cost the
// typing its frames.

import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { LineEditEngine, hitAt, type LineHit, type LineOptions } from "../model";
import { domLineBlocks } from "../domBlocks";
import { registerLineEditor } from "../lineEditors";
import { pageLineScheduler } from "../pageLineScheduler";
import { HighlightPainter, canPaintHighlights } from "./highlightPainter";
import { onScrollFrames, scrollerOf, staticRangeAt, visibleBlockWindow } from "./visibleBlocks";
import { keepsFlagsWhileTyping } from "./typedFlags";
import "./lineEditing.css";

export interface LineEditingInput {
  editor: RefObject<HTMLElement | null>;
  /** The beat is prose that Line Editing reads. */
  reads: boolean;
  /** Flags are painted (they are counted either way). */
  paint: boolean;
  options: LineOptions;
  /** The card: a new one starts a new engine. */
  beatKey: string;
}

export interface LineEditing {
  count: number;
  /** A key press or edit at a point of the editor (no point: the editor's structure may have changed). */
  edited(at?: { node: Node; offset: number } | null): void;
  /** The flag at a point of the editor, or null. */
  flagAt(node: Node, offset: number): LineHit | null;
  /** The editor range of a block's offsets, for fixes. */
  rangeOf(block: number, start: number, end: number): Range | null;
}

let editorCount = 0;

export function useLineEditing({ editor, reads, paint, options, beatKey }: LineEditingInput): LineEditing {
  const [count, setCount] = useState(0);
  const engineRef = useRef<LineEditEngine | null>(null);
  const adapterRef = useRef<ReturnType<typeof domLineBlocks> | null>(null);
  const paintRef = useRef(paint);
  paintRef.current = paint;
  const optionsRef = useRef(options);
  optionsRef.current = options;
  const painter = useRef(new HighlightPainter("qm-lineedit", "qm-lineedit-repaint"));
  const [editorId] = useState(() => `line-editor-${++editorCount}`);
  const typedInRef = useRef<((block: number, caret: { node: Text; offset: number }) => void) | null>(null);

  const rangeOf = useCallback(
    (block: number, start: number, end: number): Range | null => {
      const adapter = adapterRef.current;
      const root = editor.current;
      if (!adapter || !root) return null;
      const a = adapter.pointAt(block, start);
      const b = adapter.pointAt(block, end);
      if (!a || !b) return null;
      const r = root.ownerDocument.createRange();
      try {
        r.setStart(a.node, a.offset);
        r.setEnd(b.node, b.offset);
      } catch {
        return null;
      }
      return r;
    },
    [editor],
  );

  useEffect(() => {
    const root = editor.current;
    if (!root || !reads || !canPaintHighlights()) return;
    const adapter = domLineBlocks(root);
    adapterRef.current = adapter;
    const scroller = scrollerOf(root);
    // Blocks painted now, and the window of blocks on or near the screen.
    const painted = new Set<number>();
    const paintedRanges = new Map<number, readonly AbstractRange[]>();
    // Blocks typed in since the last pass: left unpainted until it reads them again.
    const typedIn = new Set<number>();
    let shown: [number, number] | null = null;
    const inWindow = (i: number) => shown !== null && i >= shown[0] && i <= shown[1];
    const paintBlocks = (blocks: Iterable<number>, from: number | null = null) => {
      const map = new Map<number, AbstractRange[]>();
      for (const i of blocks) {
        const paints = inWindow(i) && !typedIn.has(i);
        const ranges = paints ? engine.blockHits(i).flatMap((h) => staticRangeAt(adapter, i, h.start, h.end) ?? []) : [];
        map.set(i, ranges);
        if (paints) painted.add(i);
        else painted.delete(i);
        if (paints) paintedRanges.set(i, ranges);
        else paintedRanges.delete(i);
      }
      if (from !== null)
        for (const i of [...painted])
          if (i >= from && !map.has(i)) {
            painted.delete(i);
            paintedRanges.delete(i);
          }
      painter.current.set(map, from);
    };
    const engine = new LineEditEngine({
      source: (dirty) => adapter.readBlocks(dirty),
      scheduler: pageLineScheduler(),
      options: optionsRef.current,
      onChange: ({ blocks, moved }) => {
        setCount(engine.hits().length);
        if (!paintRef.current) {
          typedIn.clear();
          return;
        }
        shown = visibleBlockWindow(adapter, engine.blockCount, scroller);
        const from = moved ? (blocks.length ? Math.min(...blocks) : 0) : null;
        const wanted = new Set([...blocks, ...typedIn]);
        typedIn.clear();
        if (from !== null && shown) for (let i = Math.max(from, shown[0]); i <= shown[1]; i++) wanted.add(i);
        paintBlocks(wanted, from);
      },
    });
    // Scrolling paints the blocks that come near the screen and lets go of those that leave it.
    const stopScrolling = onScrollFrames(root, () => {
      if (!paintRef.current) return;
      shown = visibleBlockWindow(adapter, engine.blockCount, scroller);
      const touched = new Set<number>();
      for (const i of painted) if (!inWindow(i)) touched.add(i);
      if (shown) for (let i = shown[0]; i <= shown[1]; i++) if (!painted.has(i)) touched.add(i);
      if (touched.size) paintBlocks(touched);
    });
    // Taking a block's flags off costs the engine a frame, so flags the edit cannot have moved stay until the pass.
    typedInRef.current = (i, caret) => {
      typedIn.add(i);
      if (painted.has(i) && !keepsFlagsWhileTyping(paintedRanges.get(i) ?? [], caret)) paintBlocks([i]);
    };
    engineRef.current = engine;
    engine.scanNow();
    const p = painter.current;
    registerLineEditor(editorId, true);
    return () => {
      stopScrolling();
      registerLineEditor(editorId, false);
      engine.dispose();
      engineRef.current = null;
      typedInRef.current = null;
      adapterRef.current = null;
      p.clear();
      setCount(0);
    };
  }, [editor, reads, beatKey, editorId]);

  // New settings or a new sheet: what only filters flags repaints, what changes the checks rescans.
  useEffect(() => {
    engineRef.current?.setOptions(options);
  }, [options]);

  // Turning painting on draws every flag; off clears them.
  useEffect(() => {
    const engine = engineRef.current;
    if (!engine) return;
    if (!paint) {
      painter.current.clear();
      return;
    }
    engine.setOptions(optionsRef.current);
  }, [paint]);

  const edited = useCallback((at?: { node: Node; offset: number } | null) => {
    const engine = engineRef.current;
    if (!engine) return;
    const caret = at && at.node.nodeType === 3 ? { node: at.node as Text, offset: at.offset } : null;
    const where = caret ? adapterRef.current?.offsetOf(caret) : null;
    engine.input(where ? where.block : undefined);
    if (where && caret) typedInRef.current?.(where.block, caret);
  }, []);

  const flagAt = useCallback((node: Node, offset: number): LineHit | null => {
    const engine = engineRef.current;
    const adapter = adapterRef.current;
    if (!engine || !adapter || node.nodeType !== 3) return null;
    const where = adapter.offsetOf({ node: node as Text, offset });
    return where ? hitAt(engine.hits(), where.block, where.offset) : null;
  }, []);

  return { count, edited, flagAt, rangeOf };
}

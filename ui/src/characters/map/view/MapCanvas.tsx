// The map's canvas: groups, rings, lines and nodes in one SVG that the wheel
// zooms about the pointer and a drag on empty canvas pans; a node dragged
// keeps its new place, a node clicked toggles in the selection.

import { useLayoutEffect, useRef, type ReactNode } from "react";
import { flushSync } from "react-dom";
import { wheelZoom, zoomAbout, type View } from "../../mapmodel";
import type { Point } from "../../maplayout";

export interface MapCanvasProps {
  view: View;
  onView(view: View, byWriter: boolean): void;
  onEmptyClick(): void;
  /** A node or group pressed: the canvas follows the drag and answers a click or the drop. */
  drag: { start: Point } | null;
  onDragMove(to: Point): void;
  onDragEnd(moved: boolean): void;
  /** The canvas's size, first reported before its first paint. */
  onSize(size: { width: number; height: number }): void;
  children: ReactNode;
}

export function MapCanvas(p: MapCanvasProps) {
  const svgRef = useRef<SVGSVGElement>(null);
  const viewRef = useRef(p.view);
  viewRef.current = p.view;
  const pan = useRef<{ x: number; y: number; panX: number; panY: number; moved: boolean } | null>(null);
  const moved = useRef(false);
  const { onView, onSize } = p;

  useLayoutEffect(() => {
    const svg = svgRef.current;
    if (!svg) return;
    const wheel = (e: WheelEvent) => {
      e.preventDefault();
      const rect = svg.getBoundingClientRect();
      const v = viewRef.current;
      onView(zoomAbout(v, wheelZoom(v.zoom, e.deltaY, e.ctrlKey), { x: e.clientX - rect.left, y: e.clientY - rect.top }), true);
    };
    svg.addEventListener("wheel", wheel, { passive: false });
    const report = () => onSize({ width: svg.clientWidth, height: svg.clientHeight });
    // The first report comes once the window has found its place, in the frame that shows it, and is drawn
    // at once: what is drawn for that size is then laid out once, as painted.
    const observer = typeof ResizeObserver !== "undefined" ? new ResizeObserver(() => flushSync(report)) : null;
    if (observer) observer.observe(svg);
    else report();
    return () => {
      svg.removeEventListener("wheel", wheel);
      observer?.disconnect();
    };
  }, [onView, onSize]);

  const toMap = (e: React.PointerEvent): Point => {
    const rect = svgRef.current!.getBoundingClientRect();
    const v = viewRef.current;
    return { x: (e.clientX - rect.left - v.panX) / v.zoom, y: (e.clientY - rect.top - v.panY) / v.zoom };
  };

  return (
    <svg
      ref={svgRef}
      className="qm-charmap-canvas"
      onPointerDown={(e) => {
        if (e.button !== 0 || p.drag) return;
        pan.current = { x: e.clientX, y: e.clientY, panX: viewRef.current.panX, panY: viewRef.current.panY, moved: false };
      }}
      onPointerMove={(e) => {
        if (p.drag) {
          const at = toMap(e);
          if (!moved.current && Math.hypot(at.x - p.drag.start.x, at.y - p.drag.start.y) < 3 / viewRef.current.zoom) return;
          moved.current = true;
          p.onDragMove(at);
          return;
        }
        const s = pan.current;
        if (!s) return;
        const dx = e.clientX - s.x;
        const dy = e.clientY - s.y;
        if (!s.moved && Math.hypot(dx, dy) < 3) return;
        s.moved = true;
        onView({ ...viewRef.current, panX: s.panX + dx, panY: s.panY + dy }, true);
      }}
      onPointerLeave={() => (pan.current = null)}
      onPointerUp={() => {
        if (p.drag) {
          p.onDragEnd(moved.current);
          moved.current = false;
          return;
        }
        const s = pan.current;
        pan.current = null;
        if (s && !s.moved) p.onEmptyClick();
      }}
    >
      <g transform={`translate(${p.view.panX} ${p.view.panY}) scale(${p.view.zoom})`}>{p.children}</g>
    </svg>
  );
}

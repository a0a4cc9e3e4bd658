// Moving and zooming a card's photo in the studio's reposition mode: a drag
// or a scroll moves the crop centre by the pointer's distance over the drawn
// photo, a pinch or a control-scroll zooms (by e^(−0.01 × scroll)).

import { useRef } from "react";
import type { PhotoCrop } from "../../stems";

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

/** The crop moved by a distance in screen pixels over a photo drawn `drawn` pixels across and down. */
export function movedCrop(crop: PhotoCrop, dx: number, dy: number, drawn: { w: number; h: number }): PhotoCrop {
  return { ...crop, cx: clamp(crop.cx - dx / drawn.w, 0, 1), cy: clamp(crop.cy - dy / drawn.h, 0, 1) };
}

/** The crop zoomed by a scroll amount. */
export function zoomedCrop(crop: PhotoCrop, scroll: number): PhotoCrop {
  return { ...crop, zoom: clamp(crop.zoom * Math.exp(-0.01 * scroll), 1, 4) };
}

export function usePhotoDrag(crop: PhotoCrop, drawn: { w: number; h: number }, onCrop: (c: PhotoCrop) => void) {
  const last = useRef<{ x: number; y: number } | null>(null);
  const pointers = useRef(new Map<number, { x: number; y: number }>());
  const pinch = useRef<number | null>(null);
  const spread = () => {
    const [a, b] = [...pointers.current.values()];
    return a && b ? Math.hypot(a.x - b.x, a.y - b.y) : null;
  };
  return {
    onPointerDown(e: React.PointerEvent) {
      (e.target as Element).setPointerCapture?.(e.pointerId);
      pointers.current.set(e.pointerId, { x: e.clientX, y: e.clientY });
      last.current = { x: e.clientX, y: e.clientY };
      pinch.current = spread();
    },
    onPointerMove(e: React.PointerEvent) {
      if (!pointers.current.has(e.pointerId)) return;
      pointers.current.set(e.pointerId, { x: e.clientX, y: e.clientY });
      const now = spread();
      if (now !== null && pinch.current !== null) {
        onCrop({ ...crop, zoom: clamp((crop.zoom * now) / pinch.current, 1, 4) });
        pinch.current = now;
        return;
      }
      if (!last.current) return;
      onCrop(movedCrop(crop, e.clientX - last.current.x, e.clientY - last.current.y, drawn));
      last.current = { x: e.clientX, y: e.clientY };
    },
    onPointerUp(e: React.PointerEvent) {
      pointers.current.delete(e.pointerId);
      last.current = null;
      pinch.current = spread();
    },
    onWheel(e: React.WheelEvent) {
      if (e.ctrlKey || e.metaKey) onCrop(zoomedCrop(crop, e.deltaY));
      else onCrop(movedCrop(crop, -e.deltaX, -e.deltaY, drawn));
    },
  };
}

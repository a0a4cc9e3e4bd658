import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { swatchTitle, type MarkerStripStyle } from "../model/storyMarkerStyle";

/** Where the popover opens and what it changes. */
export interface MarkerStylePopoverProps {
  x: number;
  y: number;
  style: MarkerStripStyle;
  palette: readonly string[];
  onStyle(style: MarkerStripStyle): void;
  /** Recolours the marker; the popover then closes. */
  onColor(color: string): void;
  onClose(): void;
}

/** The small dark popover of a story marker's look, opened by a right click and kept inside the window. */
export function MarkerStylePopover(props: MarkerStylePopoverProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [pos, setPos] = useState({ left: props.x, top: props.y });

  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const r = el.getBoundingClientRect();
    setPos({
      left: Math.max(4, Math.min(props.x, window.innerWidth - r.width - 4)),
      top: Math.max(4, Math.min(props.y, window.innerHeight - r.height - 4)),
    });
  }, [props.x, props.y]);

  useEffect(() => {
    const onDown = (e: PointerEvent) => {
      if (!ref.current?.contains(e.target as Node)) props.onClose();
    };
    document.addEventListener("pointerdown", onDown);
    return () => document.removeEventListener("pointerdown", onDown);
  }, [props.onClose]);

  return (
    <div ref={ref} className="qm-marker-popover" style={{ left: pos.left, top: pos.top }} role="dialog" aria-label="Marker style">
      <div className="qm-marker-styles">
        <button
          type="button"
          aria-pressed={props.style === "solid"}
          title="A strip filled with the colour"
          onClick={() => props.onStyle("solid")}
        >
          Solid
        </button>
        <button
          type="button"
          aria-pressed={props.style === "faint"}
          title="A pale strip with a coloured bar"
          onClick={() => props.onStyle("faint")}
        >
          Faint
        </button>
      </div>
      <div className="qm-marker-swatches">
        {props.palette.map((hex) => (
          <button
            key={hex}
            type="button"
            className="qm-marker-swatch"
            style={{ background: hex }}
            title={swatchTitle(hex)}
            aria-label={swatchTitle(hex)}
            onClick={() => {
              props.onColor(hex);
              props.onClose();
            }}
          />
        ))}
      </div>
    </div>
  );
}

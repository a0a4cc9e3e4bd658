// The drawn map's right-click menu: a new location placed where the writer
// clicked. Escape, a press outside or another right click closes it.

import { useEffect, useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";

export interface MapContextMenuProps {
  /** Where it opens, in the map's pixels. */
  x: number;
  y: number;
  worldName: string;
  /** The clash text for a taken name, else null. */
  refusal(name: string): string | null;
  onCreate(name: string): void;
  onClose(): void;
}

const WIDTH = 260;

export function MapContextMenu({ x, y, worldName, refusal, onCreate, onClose }: MapContextMenuProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [asking, setAsking] = useState(false);
  const [name, setName] = useState("");
  usePressOutside(ref, true, onClose);
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && onClose();
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);
  const clean = name.trim();
  const refused = clean === "" ? null : refusal(clean);
  const create = () => {
    if (clean !== "" && refused === null) onCreate(clean);
  };
  // Kept inside the window.
  const left = Math.max(8, Math.min(x, window.innerWidth - WIDTH - 8));
  return (
    <div
      className="qm-locmap-context"
      ref={ref}
      style={{ left, top: y, width: WIDTH }}
      role="menu"
      onContextMenu={(e) => e.preventDefault()}
    >
      <div className="qm-locmap-contexthead">{worldName}</div>
      {!asking ? (
        <button type="button" role="menuitem" onClick={() => setAsking(true)}>
          New location here
        </button>
      ) : (
        <div className="qm-locmap-contextform">
          <input
            autoFocus
            aria-label="Name of the new location"
            placeholder="Name of the new location"
            value={name}
            onChange={(e) => setName(e.target.value)}
            onKeyDown={(e) => e.key === "Enter" && create()}
          />
          <p className="qm-locmap-hint">{refused ?? "It is placed here. Drag it to move it."}</p>
          <div className="qm-locmap-row">
            <button type="button" className="qm-button" onClick={onClose}>
              Cancel
            </button>
            <button type="button" className="qm-button qm-button-primary" disabled={clean === "" || refused !== null} onClick={create}>
              Create
            </button>
          </div>
        </div>
      )}
    </div>
  );
}

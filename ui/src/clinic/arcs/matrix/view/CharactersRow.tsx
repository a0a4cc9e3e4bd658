// The row of character chips under the toolbar: a click filters the arcs by
// that character. The row scrolls by dragging; a drag is not a click.

import { useRef } from "react";

export interface CharactersRowProps {
  names: readonly string[];
  colors: Readonly<Record<string, string>>;
  chosen: readonly string[];
  onToggle(name: string): void;
}

const DRAG_SLOP = 4;

export function CharactersRow({ names, colors, chosen, onToggle }: CharactersRowProps) {
  const drag = useRef<{ x: number; left: number; moved: boolean } | null>(null);
  const row = useRef<HTMLDivElement>(null);
  return (
    <div
      className="qm-arcs-chars"
      ref={row}
      onPointerDown={(e) => (drag.current = { x: e.clientX, left: row.current?.scrollLeft ?? 0, moved: false })}
      onPointerMove={(e) => {
        const d = drag.current;
        if (!d || !row.current || e.buttons === 0) return;
        if (Math.abs(e.clientX - d.x) > DRAG_SLOP) d.moved = true;
        if (d.moved) row.current.scrollLeft = d.left - (e.clientX - d.x);
      }}
    >
      <span className="qm-arcs-chars-label">Characters</span>
      {names.map((name) => {
        const on = chosen.includes(name);
        return (
          <button
            key={name}
            type="button"
            className={`qm-arcs-chip${on ? " is-on" : ""}`}
            style={{ ["--chip" as string]: colors[name] ?? "#8b93a3" }}
            title={on ? `Filtering by ${name}` : `Filter by ${name}`}
            aria-pressed={on}
            onClick={() => {
              if (drag.current?.moved) return;
              onToggle(name);
            }}
          >
            {name}
          </button>
        );
      })}
    </div>
  );
}

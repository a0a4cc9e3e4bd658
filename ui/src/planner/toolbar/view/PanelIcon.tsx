import type { PanelId } from "../model/toolbarLayout";

// One glyph per tool: small, legible at 40 px, and free of any icon font.
const GLYPHS: Readonly<Record<PanelId, string>> = {
  characters: "👤",
  charMap: "⚭",
  cmm: "▦",
  arcs: "⌒",
  locations: "⌖",
  locationMap: "🗺",
  objects: "◆",
  sq: "?",
  pp: "⚘",
  kn: "✦",
  timeline: "⟷",
  continuity: "⛓",
  templates: "▤",
  notes: "✎",
  wordCount: "#",
  sprint: "⏱",
  today: "☀",
  probe: "⌕",
  filter: "⛉",
  dashboard: "◧",
  techniques: "✍",
  psychology: "♥",
  stemStudio: "❖",
  schedule: "▥",
  tasks: "☑",
};

/** The glyph of a tool. */
export function PanelIcon({ id }: { id: PanelId }) {
  return (
    <span className="qm-tb-icon" aria-hidden="true">
      {GLYPHS[id]}
    </span>
  );
}

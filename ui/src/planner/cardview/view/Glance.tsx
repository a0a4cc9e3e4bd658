// Glance mode: the board as an index of small tiles in place of the lanes.

import { markerLook } from "../../../kit/palettes";
import { useTheme } from "../../../settings/hooks";
import type { Board, StoryMarker } from "../../model";
import { markerText } from "../../model/storyMarkerLanes";
import type { CardData } from "../../model";
import { IndexTile } from "../../view";
import { glanceIndex, type GlanceItem } from "../model/glance";
import "./glance.css";

/** Props of `Glance`. */
export interface GlanceProps {
  board: Board;
  cards: readonly CardData[];
  /** The Chapters view is on: tiles chapter by chapter. */
  chapters: boolean;
  trackOrder?: readonly string[];
  /** False for a slot the filters hide. */
  passes?: (slot: number) => boolean;
  /** True for a slot outside the spotlight, drawn faint. */
  dimmed?: (slot: number) => boolean;
}

function MarkerChip({ marker, dark }: { marker: StoryMarker; dark: boolean }) {
  const look = markerLook({ color: marker.color, style: marker.style }, dark);
  const text = markerText(marker);
  return (
    <div className="qm-glance-marker" style={{ background: look.background, border: look.border, color: look.color }} title={text}>
      {text}
    </div>
  );
}

/** The index of the board's cards. */
export function Glance({ board, cards, chapters, trackOrder, passes, dimmed }: GlanceProps) {
  const dark = useTheme().theme === "obsidian";
  const index = glanceIndex(board, { chapters, trackOrder, passes });
  if (index.empty) return <div className="qm-glance-empty">No cards to index yet.</div>;
  const item = (it: GlanceItem) =>
    it.kind === "marker" ? (
      <MarkerChip key={`m${it.index}`} marker={it.marker} dark={dark} />
    ) : cards[it.slot] ? (
      <div key={it.slot} className={dimmed?.(it.slot) ? "qm-glance-dim" : undefined}>
        <IndexTile data={cards[it.slot]} label={it.label} subLabel={it.subLabel} />
      </div>
    ) : null;
  return (
    <div className="qm-glance" data-tour="glance-page">
      {index.groups.map((g) => (
        <section key={g.key} className="qm-glance-group">
          <h2 className="qm-glance-title">{g.title}</h2>
          <div className="qm-glance-tiles">{g.items.map(item)}</div>
        </section>
      ))}
      {index.trailing.length > 0 ? <div className="qm-glance-tiles">{index.trailing.map(item)}</div> : null}
    </div>
  );
}

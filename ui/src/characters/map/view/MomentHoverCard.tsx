// The card a moment's dot shows while pointed at: the relationship's label in
// capitals, the moment's title (or "Untitled moment") and its note.

import { relationshipLabel, type CharRelTree, type View } from "../../mapmodel";
import type { MomentHover } from "./MapLines";

export function MomentHoverCard({ tree, hover, view }: { tree: CharRelTree; hover: MomentHover; view: View }) {
  const rel = tree.relationships.find((r) => r.id === hover.relId);
  const moment = rel?.moments?.[hover.index];
  if (!rel || !moment) return null;
  return (
    <div
      className="qm-charmap-momentcard"
      role="tooltip"
      style={{
        left: view.panX + hover.at.x * view.zoom + 12,
        top: view.panY + hover.at.y * view.zoom + 12,
        borderLeftColor: moment.color ?? undefined,
      }}
    >
      <div className="qm-charmap-momentcard-label">{relationshipLabel(rel).toUpperCase()}</div>
      <div className="qm-charmap-momentcard-title">{moment.title.trim() || "Untitled moment"}</div>
      {moment.note.trim() !== "" && <div className="qm-charmap-momentcard-note">{moment.note}</div>}
    </div>
  );
}

// The map's toolbar: the two arrangements, Cards, photo size, Labels,
// Moments, Key, Refine, Undo, and the zoom with Fit.

import { MAX_ZOOM, MIN_ZOOM } from "../../mapmodel";

export interface MapToolbarProps {
  view: "onion" | "topdown" | undefined;
  display: "map" | "cards";
  photoSize: "small" | "large";
  /** Whether the timeline is on; null hides its button (no story steps). */
  timeline: boolean | null;
  onTimeline(): void;
  labels: boolean;
  moments: boolean | null;
  keyShown: boolean;
  canUndo: boolean;
  zoom: number;
  onArrange(view: "onion" | "topdown"): void;
  onCards(): void;
  onPhotoSize(): void;
  onLabels(): void;
  onMoments(): void;
  onKey(): void;
  onRefine(): void;
  refineTitle: string;
  onUndo(): void;
  onFit(): void;
  onZoom(zoom: number): void;
  onLink(): void;
  onClose(): void;
}

const ZOOMS = [25, 50, 75, 100, 150, 200, 300];

export function MapToolbar(p: MapToolbarProps) {
  const pct = Math.round(p.zoom * 100);
  return (
    <div className="qm-charmap-toolbar" role="toolbar" aria-label="Character Map">
      <button type="button" className="qm-charmap-primary" onClick={p.onLink}>
        + Link
      </button>
      <span className="qm-charmap-sep" />
      <button
        type="button"
        aria-pressed={p.display === "map" && p.view === "onion"}
        title="Arrange the cast in rings: protagonists in the centre, then main, secondary and extra characters further out, each group in its own slice"
        onClick={() => p.onArrange("onion")}
      >
        Onion
      </button>
      <button
        type="button"
        aria-pressed={p.display === "map" && p.view === "topdown"}
        title="Arrange the cast in rows: protagonists at the top, then main, secondary and extra characters below, each group in its own column"
        onClick={() => p.onArrange("topdown")}
      >
        Top-down
      </button>
      <button
        type="button"
        aria-pressed={p.display === "cards"}
        title="Show the cast as cards with large photos, in the same order as the map"
        onClick={p.onCards}
      >
        Cards
      </button>
      <button type="button" aria-pressed={p.photoSize === "large"} onClick={p.onPhotoSize}>
        {p.photoSize === "large" ? "Large photos on the map" : "Small photos on the map"}
      </button>
      <span className="qm-charmap-sep" />
      {p.timeline !== null && (
        <button
          type="button"
          aria-pressed={p.timeline}
          title={p.timeline ? "Hide the timeline and show the whole map" : "Show the cast chapter by chapter"}
          onClick={p.onTimeline}
        >
          Timeline
        </button>
      )}
      <button type="button" aria-pressed={p.labels} onClick={p.onLabels}>
        Labels
      </button>
      {p.moments !== null && (
        <button type="button" aria-pressed={p.moments} onClick={p.onMoments}>
          Moments
        </button>
      )}
      <button type="button" aria-pressed={p.keyShown} onClick={p.onKey}>
        Key
      </button>
      <button type="button" title={p.refineTitle} onClick={p.onRefine}>
        Refine
      </button>
      <button type="button" disabled={!p.canUndo} onClick={p.onUndo}>
        Undo
      </button>
      <span className="qm-charmap-grow" />
      <button type="button" title="Fit the map in view" aria-label="Fit the map in view" onClick={p.onFit}>
        Fit
      </button>
      <select aria-label="Zoom" value={ZOOMS.includes(pct) ? pct : ""} onChange={(e) => p.onZoom(Number(e.target.value) / 100)}>
        {!ZOOMS.includes(pct) && <option value="">{pct}%</option>}
        {ZOOMS.filter((z) => z / 100 >= MIN_ZOOM && z / 100 <= MAX_ZOOM).map((z) => (
          <option key={z} value={z}>
            {z}%
          </option>
        ))}
      </select>
      <button type="button" className="qm-charmap-close" aria-label="Close" onClick={p.onClose}>
        ×
      </button>
    </div>
  );
}

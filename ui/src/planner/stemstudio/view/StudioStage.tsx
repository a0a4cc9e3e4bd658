// The studio's live preview: the card drawn at the screen's pixel ratio,
// scaled to fit the stage, over a checkerboard when it is see-through.

import { useEffect, useRef } from "react";
import {
  STUDIO_SIZES,
  cardContext,
  coverRect,
  drawCardCanvas,
  stemTheme,
  type PhotoCrop,
  type StemRecord,
  type StudioSettings,
} from "../../stems";
import { useBoxSize } from "../../stems/view";
import { backdropSource, cardArt } from "./cardArt";
import { usePhotoDrag } from "./usePhotoDrag";
import { usePicture } from "./useStudio";

export interface StudioStageProps {
  stem: StemRecord | null;
  settings: StudioSettings;
  defaults: { title: string; author: string };
  /** The crop being set in reposition mode, where only the photo is drawn; null otherwise. */
  reposition: PhotoCrop | null;
  onReposition(crop: PhotoCrop | null, keep?: boolean): void;
}

const SEPARATOR = "  ·  ";

export function StudioStage({ stem, settings, defaults, reposition, onReposition }: StudioStageProps) {
  const stage = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const box = useBoxSize(stage);
  const backdrop = usePicture(backdropSource(stem, settings));
  const portrait = usePicture(settings.design.show.portrait ? (stem?.speakerPhoto ?? null) : null);
  const size = STUDIO_SIZES[settings.design.ratio];
  const scale = Math.min((box.width - 48) / size.width, (box.height - 72) / size.height);
  const cssW = Math.max(0, Math.floor(size.width * scale));
  const cssH = Math.max(0, Math.floor(size.height * scale));

  const drawn = backdrop && reposition ? coverRect({ width: cssW, height: cssH }, backdrop, reposition) : { w: cssW, h: cssH };
  const drag = usePhotoDrag(reposition ?? { zoom: 1, cx: 0.5, cy: 0.5 }, drawn, (c) => onReposition(c));

  useEffect(() => {
    const el = canvas.current;
    if (!el || !stem || cssW <= 0) return;
    if (reposition && backdrop) {
      // Only the photo, so the writer sees what the crop takes in.
      const ratio = window.devicePixelRatio || 1;
      el.width = Math.round(cssW * ratio);
      el.height = Math.round(cssH * ratio);
      const ctx = el.getContext("2d");
      if (!ctx) return;
      const r = coverRect({ width: el.width, height: el.height }, backdrop, reposition);
      ctx.fillStyle = stemTheme(stem.color).paper;
      ctx.fillRect(0, 0, el.width, el.height);
      ctx.drawImage(backdrop.source, r.x, r.y, r.w, r.h);
      return;
    }
    let live = true;
    const ratio = window.devicePixelRatio || 1;
    const art = cardArt(stem, settings, defaults, { backdrop, portrait });
    void drawCardCanvas(art, Math.round(cssW * ratio), Math.round(cssH * ratio), live ? el : undefined).catch((err) =>
      console.error("stem preview:", err),
    );
    return () => {
      live = false;
    };
  }, [stem, settings, defaults, backdrop, portrait, cssW, cssH, reposition]);

  const caption = stem ? [stem.sceneLabel, stem.beatTitle].filter(Boolean).join(SEPARATOR) || "Not in a beat yet" : null;
  return (
    <div ref={stage} className="qm-studio-stage">
      {stem ? (
        <>
          <div
            className={`qm-studio-card${settings.design.format === "transparent" ? " is-clear" : ""}`}
            style={{ width: cssW, height: cssH }}
          >
            <canvas
              ref={canvas}
              className={`qm-studio-canvas${reposition ? " is-moving" : ""}`}
              style={{ width: cssW, height: cssH }}
              aria-label="Card preview"
              {...(reposition ? drag : {})}
            />
          </div>
          {reposition ? <RepositionBar crop={reposition} onCrop={onReposition} /> : null}
          <p className="qm-studio-caption">{caption}</p>
          {settings.design.layout === "context" && !cardContext(stem) ? (
            <p className="qm-studio-caption is-warning">
              This stem is not in the manuscript yet, so it shows on its own. In context works for stems in the manuscript.
            </p>
          ) : null}
        </>
      ) : (
        <p className="qm-studio-empty">Choose a stem on the left to design its card.</p>
      )}
    </div>
  );
}

const NUDGE = 0.02;

function RepositionBar({ crop, onCrop }: { crop: PhotoCrop; onCrop(crop: PhotoCrop | null, keep?: boolean): void }) {
  const move = (dx: number, dy: number) =>
    onCrop({ ...crop, cx: Math.min(1, Math.max(0, crop.cx + dx)), cy: Math.min(1, Math.max(0, crop.cy + dy)) });
  return (
    <div className="qm-studio-reposition">
      <button type="button" className="qm-button" aria-label="Move left" onClick={() => move(-NUDGE, 0)}>
        ←
      </button>
      <button type="button" className="qm-button" aria-label="Move up" onClick={() => move(0, -NUDGE)}>
        ↑
      </button>
      <button type="button" className="qm-button" aria-label="Move down" onClick={() => move(0, NUDGE)}>
        ↓
      </button>
      <button type="button" className="qm-button" aria-label="Move right" onClick={() => move(NUDGE, 0)}>
        →
      </button>
      <label className="qm-studio-zoom">
        <span>Zoom · {Math.round(crop.zoom * 100)} %</span>
        <input
          type="range"
          min={100}
          max={400}
          value={Math.round(crop.zoom * 100)}
          onChange={(e) => onCrop({ ...crop, zoom: Number(e.target.value) / 100 })}
        />
      </label>
      <button type="button" className="qm-button" onClick={() => onCrop({ zoom: 1, cx: 0.5, cy: 0.5 })}>
        Reset
      </button>
      <button type="button" className="qm-button" onClick={() => onCrop(null)}>
        Cancel
      </button>
      <button type="button" className="qm-button qm-button-primary" onClick={() => onCrop(crop, true)}>
        Done
      </button>
    </div>
  );
}

// The studio's live preview: the card drawn at the screen's pixel ratio,
// scaled to fit the stage, over a checkerboard when it is see-through.

import { useEffect, useRef } from "react";
import { STUDIO_SIZES, cardContext, drawCardCanvas, type StemRecord, type StudioSettings } from "../../stems";
import { useBoxSize } from "../../stems/view";
import { backdropSource, cardArt } from "./cardArt";
import { usePicture } from "./useStudio";

export interface StudioStageProps {
  stem: StemRecord | null;
  settings: StudioSettings;
  defaults: { title: string; author: string };
}

const SEPARATOR = "  ·  ";

export function StudioStage({ stem, settings, defaults }: StudioStageProps) {
  const stage = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const box = useBoxSize(stage);
  const backdrop = usePicture(backdropSource(stem, settings));
  const portrait = usePicture(settings.design.show.portrait ? (stem?.speakerPhoto ?? null) : null);
  const size = STUDIO_SIZES[settings.design.ratio];
  const scale = Math.min((box.width - 48) / size.width, (box.height - 72) / size.height);
  const cssW = Math.max(0, Math.floor(size.width * scale));
  const cssH = Math.max(0, Math.floor(size.height * scale));

  useEffect(() => {
    const el = canvas.current;
    if (!el || !stem || cssW <= 0) return;
    let live = true;
    const ratio = window.devicePixelRatio || 1;
    const art = cardArt(stem, settings, defaults, { backdrop, portrait });
    void drawCardCanvas(art, Math.round(cssW * ratio), Math.round(cssH * ratio), live ? el : undefined).catch((err) =>
      console.error("stem preview:", err),
    );
    return () => {
      live = false;
    };
  }, [stem, settings, defaults, backdrop, portrait, cssW, cssH]);

  const caption = stem ? [stem.sceneLabel, stem.beatTitle].filter(Boolean).join(SEPARATOR) || "Not in a beat yet" : null;
  return (
    <div ref={stage} className="qm-studio-stage">
      {stem ? (
        <>
          <div
            className={`qm-studio-card${settings.design.format === "transparent" ? " is-clear" : ""}`}
            style={{ width: cssW, height: cssH }}
          >
            <canvas ref={canvas} className="qm-studio-canvas" style={{ width: cssW, height: cssH }} aria-label="Card preview" />
          </div>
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

import { useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { IS_DESKTOP } from "../../../bridge";
import { beatParts } from "../model/templateSheet";
import { PREVIEW_WIDTH, previewActs, previewCountLine, previewPlace, type PreviewPlace } from "../model/preview";

/** What a preview shows of a sheet or a custom template. */
export interface PreviewSource {
  name: string;
  beats: readonly string[];
  actMarkers: readonly number[];
  actLabels: readonly string[] | null;
}

const TOP_INSET = IS_DESKTOP ? 36 : 8;

/** The preview beside its tile: the name, the counts and the beats under their acts. */
export function SheetPreview({ source, anchor }: { source: PreviewSource; anchor: DOMRect }) {
  const ref = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<PreviewPlace | null>(null);

  useLayoutEffect(() => {
    const h = ref.current?.scrollHeight ?? 0;
    setPlace(previewPlace(anchor, h, { width: window.innerWidth, height: window.innerHeight }, TOP_INSET));
  }, [anchor, source]);

  const acts = previewActs(source);
  return createPortal(
    <div
      ref={ref}
      className="qm-tpl-preview"
      role="tooltip"
      data-testid="template-preview"
      style={{
        width: PREVIEW_WIDTH,
        left: place?.left ?? -9999,
        top: place?.top ?? 0,
        maxHeight: place?.maxHeight,
        visibility: place ? "visible" : "hidden",
      }}
    >
      <div className="qm-tpl-preview-name">{source.name}</div>
      <div className="qm-tpl-preview-count">{previewCountLine(source)}</div>
      {acts.map((act, k) => (
        <section key={k} className="qm-tpl-preview-act">
          {act.heading !== null ? <h4 className="qm-tpl-preview-act-label">{act.heading}</h4> : null}
          <ol className="qm-tpl-preview-beats">
            {act.beats.map((b) => {
              const parts = beatParts(b.text);
              return (
                <li key={b.number} className="qm-tpl-preview-beat">
                  <span className="qm-tpl-preview-num">{b.number}</span>
                  <span>
                    {parts.detail !== null ? (
                      <>
                        <b>{parts.label}</b>: {parts.detail}
                      </>
                    ) : (
                      parts.label
                    )}
                  </span>
                </li>
              );
            })}
          </ol>
        </section>
      ))}
    </div>,
    document.body,
  );
}

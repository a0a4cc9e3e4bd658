// The live picture: composed at the pane's size, with ground rings, the
// route's line and its two places behind it, a detour for the ways round,
// and the animated lines shown again a moment after the last change.

import { useEffect, useMemo, useRef, useState } from "react";
import { engineSin, isSpace, type PictureLook } from "../../pictures";
import { composeFeature, defaultSpan } from "../../pictures/compose";

export interface EditorPreviewProps {
  look: PictureLook;
  routeKm: number | null;
  from: string;
  to: string | null;
  past: string | null;
  /** Told whether the look draws a picture. */
  onDrawn(drawn: boolean): void;
}

const LIVE_DELAY_MS = 250;

function usePaneSize(ref: React.RefObject<HTMLDivElement | null>) {
  const [size, setSize] = useState({ w: 900, h: 600 });
  useEffect(() => {
    const el = ref.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const watch = new ResizeObserver(([entry]) => {
      const r = entry!.contentRect;
      if (r.width > 0 && r.height > 0) setSize({ w: Math.round(r.width), h: Math.round(r.height) });
    });
    watch.observe(el);
    return () => watch.disconnect();
  }, [ref]);
  return size;
}

export function EditorPreview({ look, routeKm, from, to, past, onDrawn }: EditorPreviewProps) {
  const pane = useRef<HTMLDivElement>(null);
  const { w, h } = usePaneSize(pane);
  const pic = useMemo(() => composeFeature(look, { width: w, height: h, routeKm: routeKm ?? defaultSpan(look) }), [look, w, h, routeKm]);
  const [url, setUrl] = useState<string | null>(null);
  useEffect(() => {
    onDrawn(pic.svg !== "");
    if (pic.svg === "") return setUrl(null);
    const next = URL.createObjectURL(new Blob([pic.svg], { type: "image/svg+xml" }));
    setUrl(next);
    return () => URL.revokeObjectURL(next);
  }, [pic.svg, onDrawn]);
  const [live, setLive] = useState("");
  useEffect(() => {
    setLive("");
    if (pic.live === "") return;
    const t = window.setTimeout(() => setLive(pic.live), LIVE_DELAY_MS);
    return () => window.clearTimeout(t);
  }, [pic.live]);

  const cx = w / 2;
  const cy = 0.6 * h;
  const space = isSpace(look.kind);
  const flat = engineSin((look.tilt * Math.PI) / 180);
  const ring = 0.27 * Math.min(w, h);
  const P = Math.min(0.42 * w, 460);
  const detour = !space && (past === "around" || past === "round") && pic.foot ? 1.12 * pic.foot : 0;
  return (
    <div className="wf-preview" ref={pane}>
      <svg className="wf-ground" width={w} height={h} viewBox={`0 0 ${w} ${h}`} aria-hidden="true">
        {!space &&
          [0.55, 1.1, 1.65, 2.2].map((k) => <ellipse key={k} cx={cx} cy={cy} rx={k * ring} ry={k * ring * flat} className="wf-ring" />)}
        {to !== null && (
          <g className="wf-route">
            <line x1={cx - P} y1={cy + 0.05 * P} x2={cx + P} y2={cy - 0.05 * P} />
            <circle cx={cx - P} cy={cy + 0.05 * P} r={6} />
            <circle cx={cx + P} cy={cy - 0.05 * P} r={6} />
            <text x={cx - P} y={cy + 0.05 * P + 24} textAnchor="middle">
              {from}
            </text>
            <text x={cx + P} y={cy - 0.05 * P + 24} textAnchor="middle">
              {to}
            </text>
          </g>
        )}
        {detour > 0 && <path className="wf-detour" d={`M ${cx - detour} ${cy} A ${detour} ${detour * flat} 0 0 1 ${cx + detour} ${cy}`} />}
      </svg>
      {url ? (
        <img className="wf-picture" src={url} alt="The feature as it will be drawn" draggable={false} />
      ) : (
        <p className="wf-nopicture">No picture yet.</p>
      )}
      {live !== "" && (
        <svg
          className="wf-live"
          width={w}
          height={h}
          viewBox={`0 0 ${w} ${h}`}
          aria-hidden="true"
          dangerouslySetInnerHTML={{ __html: live }}
        />
      )}
    </div>
  );
}

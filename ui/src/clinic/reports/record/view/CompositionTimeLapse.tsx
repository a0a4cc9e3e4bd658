// The manuscript's growth day by day, from word counts alone: an area chart
// that stands at the last day and, played, steps through the days.

import { useEffect, useMemo, useState } from "react";
import { frameDelay, growthFrames } from "../model";
import * as T from "../model/recordTexts";
import { RecordSection } from "./RecordFigures";
import { countText, dayText } from "./recordFormat";

const W = 640;
const H = 150;

/** The time-lapse of a word history (day → cumulative words). */
export function CompositionTimeLapse({ wordHistory }: { wordHistory: Readonly<Record<string, number>> }) {
  const frames = useMemo(() => growthFrames(wordHistory), [wordHistory]);
  const n = frames.length;
  const [at, setAt] = useState(Math.max(0, n - 1));
  const [playing, setPlaying] = useState(false);

  // A new history stands at its last day again.
  useEffect(() => {
    setAt(Math.max(0, n - 1));
    setPlaying(false);
  }, [n]);

  useEffect(() => {
    if (!playing) return;
    const timer = setInterval(() => {
      setAt((i) => {
        if (i >= n - 1) {
          setPlaying(false);
          return i;
        }
        return i + 1;
      });
    }, frameDelay(n));
    return () => clearInterval(timer);
  }, [playing, n]);

  const path = useMemo(() => {
    if (n < 2) return null;
    const top = Math.max(1, ...frames.map((f) => f.words));
    const pts = frames.map((f, i) => [(i / (n - 1)) * W, H - (Math.max(0, f.words) / top) * (H - 8)] as const);
    return { pts, line: pts.map(([x, y], i) => `${i ? "L" : "M"}${x.toFixed(1)},${y.toFixed(1)}`).join("") };
  }, [frames, n]);

  if (n < 2 || !path) {
    return (
      <RecordSection title={T.TIMELAPSE_TITLE} sub={T.TIMELAPSE_SUB}>
        <p className="qm-record-muted">{T.TIMELAPSE_EMPTY}</p>
      </RecordSection>
    );
  }
  const shown = path.pts.slice(0, at + 1);
  const area = `${shown.map(([x, y], i) => `${i ? "L" : "M"}${x.toFixed(1)},${y.toFixed(1)}`).join("")}L${shown[shown.length - 1][0].toFixed(1)},${H}L0,${H}Z`;
  const frame = frames[at];
  const play = () => {
    if (at >= n - 1) setAt(0);
    setPlaying(true);
  };
  return (
    <RecordSection title={T.TIMELAPSE_TITLE} sub={T.TIMELAPSE_SUB}>
      <svg className="qm-record-lapse" viewBox={`0 0 ${W} ${H}`} preserveAspectRatio="none" aria-hidden="true">
        <path d={path.line} className="qm-record-lapse-ghost" />
        <path d={area} className="qm-record-lapse-area" />
      </svg>
      <div className="qm-record-lapse-controls">
        {playing ? (
          <button type="button" className="qm-button" onClick={() => setPlaying(false)}>
            ❚❚ Pause
          </button>
        ) : (
          <button type="button" className="qm-button" onClick={play}>
            ▶ Play
          </button>
        )}
        <button
          type="button"
          className="qm-button"
          onClick={() => {
            setAt(0);
            setPlaying(true);
          }}
        >
          ↺ Replay
        </button>
        <input
          type="range"
          min={0}
          max={n - 1}
          value={at}
          aria-label="Day"
          onChange={(e) => {
            setPlaying(false);
            setAt(Number(e.target.value));
          }}
        />
        <span className="qm-record-lapse-reading">
          <strong>{countText(frame.words)} words</strong> · {dayText(frame.day)} · day {at + 1} of {n}
        </span>
      </div>
    </RecordSection>
  );
}

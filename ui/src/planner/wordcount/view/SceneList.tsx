// The panel's scene list: each displayed slot under its track, with its
// target field and written count, and its stacked cards beneath it.

import { memo, useState } from "react";
import { localeNumber, parseTarget, type WordCountSheet } from "../model";

export interface SceneListProps {
  sheet: WordCountSheet;
  chosen: ReadonlySet<number>;
  onChoose(slot: number, on: boolean): void;
  onSlotTarget(slot: number, target: number | null): void;
  onStackTarget(slot: number, pos: number, target: number | null): void;
}

/** A target field that stores on each change: a whole number above 0, else nothing. */
function SceneTarget(props: { value: number | null; disabled?: boolean; onChange(n: number | null): void }) {
  const [text, setText] = useState<string | null>(null);
  return (
    <input
      className="qm-wc-input qm-wc-scene-target"
      inputMode="numeric"
      title="Target word count"
      aria-label="Target word count"
      disabled={props.disabled}
      value={text ?? (props.value === null ? "" : String(props.value))}
      onChange={(e) => {
        setText(e.target.value);
        props.onChange(parseTarget(e.target.value));
      }}
      onBlur={() => setText(null)}
    />
  );
}

function Written({ n }: { n: number }) {
  return <span className={`qm-wc-written${n > 0 ? " is-written" : ""}`}>{n > 0 ? localeNumber(n) : "–"}</span>;
}

export const SceneList = memo(function SceneList({ sheet, chosen, onChoose, onSlotTarget, onStackTarget }: SceneListProps) {
  return (
    <section className="qm-wc-section" aria-label="Scenes">
      <div className="qm-wc-scenes-head">
        <h3>Scenes</h3>
        <span>TWC</span>
        <span>Written</span>
      </div>
      {sheet.groups.map((g) => (
        <div key={g.index ?? "untitled"} className="qm-wc-group">
          <h4>{g.title || "Track"}</h4>
          {g.rows.map((r) => (
            <div key={r.slot} className="qm-wc-scene" data-slot={r.slot}>
              <div className="qm-wc-scene-row">
                <input
                  type="checkbox"
                  aria-label={`Choose ${r.title || "Untitled"}`}
                  checked={chosen.has(r.slot)}
                  onChange={(e) => onChoose(r.slot, e.target.checked)}
                />
                <span className="qm-wc-label">
                  {r.label}
                  {r.chapterLabel ? <span className="qm-wc-muted"> · {r.chapterLabel}</span> : null}
                </span>
                <span className="qm-wc-title">{r.title || "Untitled"}</span>
                <span className="qm-wc-research">{r.research ? "RESEARCH" : ""}</span>
                <SceneTarget value={r.target} disabled={r.research} onChange={(n) => onSlotTarget(r.slot, n)} />
                <Written n={r.written} />
              </div>
              {r.stacked.map((s) => (
                <div key={s.pos} className="qm-wc-scene-row is-stacked">
                  <span className="qm-wc-title">↳ {s.title || `Sub-scene ${s.label}`}</span>
                  <SceneTarget value={s.target} disabled={r.research} onChange={(n) => onStackTarget(r.slot, s.pos, n)} />
                  <Written n={s.written} />
                </div>
              ))}
            </div>
          ))}
        </div>
      ))}
    </section>
  );
});

// The timeline's bar: step back and on through the story, the step's header,
// title and synopsis, and who is away for a while.

import { awayAt, awayShown, stepHeader } from "../../mapmodel";
import type { CastZones } from "../../model";
import type { MapTimeline } from "../model";

export function TimelineBar({
  timeline,
  step,
  onStep,
  zones,
  controls = true,
}: {
  timeline: MapTimeline;
  step: number;
  onStep(step: number): void;
  zones: CastZones;
  /** False when the story band under the map steps through the story instead. */
  controls?: boolean;
}) {
  const { steps, unit } = timeline;
  const n = steps.length;
  const Unit = unit === "chapter" ? "Chapter" : "Scene";
  let head: string;
  let title: string;
  let text: string;
  if (step < 0) {
    head = `Before ${Unit} 1`;
    title = "The whole map";
    text = "Everyone and every relationship, before the story begins. Press play, or step on, to follow the cast chapter by chapter.";
  } else if (step >= n) {
    head = `After ${n} ${unit}s`;
    title = "End of the novel";
    text =
      "Everyone in the book, and every relationship once its characters have shared a scene. Turn the timeline off to see the whole map, including anyone who never appears in a chapter.";
  } else {
    head = stepHeader(steps[step], n, unit);
    title = steps[step].title?.trim() || "Untitled";
    text = steps[step].synopsis?.trim() || "No synopsis yet.";
  }
  const main = zones.zones.main.filter((x) => !zones.protagonists.includes(x));
  const away = step >= 0 && step < n ? awayShown(awayAt(steps, main, step)) : { shown: [], more: 0 };
  return (
    <div className="qm-charmap-timeline" role="group" aria-label="Timeline">
      {controls && (
        <>
          <button type="button" aria-label="Step back" disabled={step < 0} onClick={() => onStep(step - 1)}>
            ◀
          </button>
          <input type="range" min={-1} max={n} value={step} aria-label="Step" onChange={(e) => onStep(Number(e.target.value))} />
          <button type="button" aria-label="Step on" disabled={step >= n} onClick={() => onStep(step + 1)}>
            ▶
          </button>
        </>
      )}
      <div className="qm-charmap-timeline-text">
        <strong>{head}</strong> <span>{title}</span>
        <div className="qm-charmap-muted">{text}</div>
      </div>
      {away.shown.length > 0 && (
        <div className="qm-charmap-away">
          <span className="qm-charmap-muted">Away</span>
          {away.shown.map((a) => (
            <span key={a.name} title={`Last seen in ${a.lastSeen}. Back in ${a.backIn}.`}>
              {a.name} · {a.steps} {unit}s
            </span>
          ))}
          {away.more > 0 && <span>+{away.more} more</span>}
        </div>
      )}
    </div>
  );
}

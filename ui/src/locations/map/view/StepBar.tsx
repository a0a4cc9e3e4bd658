// Following the story on the map: a step back, a step on, and where the
// story is.

import type { MapStoryStep } from "../model";

export interface StepBarProps {
  steps: readonly MapStoryStep[];
  /** −1 before the story, steps.length after it. */
  step: number;
  onStep(step: number): void;
}

/** The side panel's line for a step. */
export function stepHeadText(steps: readonly MapStoryStep[], step: number): { head: string; title: string } {
  const n = steps.length;
  if (step < 0) return { head: "Before chapter 1", title: "The whole map" };
  if (step >= n) return { head: `After ${n} chapters`, title: "End of the novel" };
  const s = steps[step]!;
  const count = s.locations.length;
  const where = count === 0 ? "no location set" : count === 1 ? "1 location" : `${count} locations`;
  return { head: `${s.label} of ${n} · ${where}`, title: s.title.trim() || "Untitled" };
}

export function StepBar({ steps, step, onStep }: StepBarProps) {
  const { head, title } = stepHeadText(steps, step);
  return (
    <div className="qm-locmap-stepbar" role="group" aria-label="Story steps">
      <button type="button" className="qm-button" disabled={step < 0} title="Step back" onClick={() => onStep(step - 1)}>
        ‹
      </button>
      <div className="qm-locmap-stephead">
        <strong>{head}</strong>
        <span>{title}</span>
      </div>
      <button type="button" className="qm-button" disabled={step >= steps.length} title="Step on" onClick={() => onStep(step + 1)}>
        ›
      </button>
    </div>
  );
}

// "The journey": how the route gets past the feature, the climb to a pass,
// and the hours the writer gives; then "When": the chapters it is there for.

import { durationText } from "../../model";
import { featureEffect } from "../../effects";
import type { FeatureFacts, Passage, PictureLook } from "../../pictures";
import { editWhen, type StepSpanEdit } from "../model/editorRules";

export interface JourneySectionProps {
  look: PictureLook;
  facts: FeatureFacts | null;
  /** The route's length in km, when it has one. */
  routeKm: number | null;
  passages: readonly Passage[];
  past: string | null;
  passM: number | null;
  heldHours: number | null;
  mode: string | null;
  onPast(id: string): void;
  onPassM(m: number | null): void;
  onHeld(hours: number | null): void;
}

const HOURS_LABEL: Readonly<Record<string, [string, string]>> = {
  stop: ["Staying", "How long they stay here."],
  around: ["Detour", "How much longer the way round takes."],
  round: ["Detour", "How much longer the way round takes."],
  through: ["Time inside", "How long it takes to get through."],
};

const positiveOrNull = (text: string) => {
  const n = Number(text);
  return text.trim() !== "" && Number.isFinite(n) && n > 0 ? n : null;
};

/** The time lines of the feature's effect on the route, or why there are none. */
function journeyLines(p: JourneySectionProps, past: string | null): string[] {
  if (!p.mode) return ["Give the route a way of travel to see the time it adds."];
  const e = featureEffect({ look: p.look, past, passM: p.passM, heldHours: p.heldHours }, p.facts, p.mode, p.routeKm);
  const lines = [...e.lines];
  const added = e.movingHours + e.waitHours;
  if (e.extraKm > 0 || added > 0) {
    const parts = [e.extraKm > 0 ? `${Math.round(e.extraKm * 10) / 10} km further` : "", added > 0 ? `${durationText(added)} more` : ""];
    lines.push(`In all: ${parts.filter(Boolean).join(", ")}.`);
  } else if (!e.gap && lines.length === 0) lines.push("It adds no time to the journey.");
  return lines;
}

export function JourneySection(p: JourneySectionProps) {
  const past = p.past ?? p.passages[0]?.id ?? null;
  const [label, explain] = (past && HOURS_LABEL[past]) || ["Held up", "How long this holds them up, if it does."];
  const height = p.facts?.heightM ?? 0;
  const lines = journeyLines(p, past);
  return (
    <section className="wf-section">
      <h3>The journey</h3>
      <div className="wf-choicebar" role="group" aria-label="How they get past it">
        {p.passages.map((x) => (
          <button
            key={x.id}
            type="button"
            className={`qm-button${x.id === past ? " is-on" : ""}`}
            aria-pressed={x.id === past}
            onClick={() => p.onPast(x.id)}
          >
            {x.label}
          </button>
        ))}
      </div>
      {past === "pass" && height > 0 && (
        <label className="wf-field">
          <span>The pass, m</span>
          <input
            inputMode="decimal"
            defaultValue={String(Math.round(p.passM ?? 0.6 * height))}
            onBlur={(e) => {
              const m = positiveOrNull(e.target.value);
              p.onPassM(m === null ? null : Math.min(m, height));
            }}
          />
        </label>
      )}
      <label className="wf-field">
        <span>{label}, hours</span>
        <input
          inputMode="decimal"
          defaultValue={p.heldHours ? String(p.heldHours) : ""}
          placeholder="0"
          onBlur={(e) => p.onHeld(positiveOrNull(e.target.value))}
        />
      </label>
      <p className="wf-hint">{explain}</p>
      {lines.map((l) => (
        <p key={l} className="wf-fact">
          {l}
        </p>
      ))}
    </section>
  );
}

export interface WhenSectionProps {
  chapters: readonly string[];
  when: StepSpanEdit | null;
  onChange(next: StepSpanEdit | null): void;
}

export function WhenSection({ chapters, when, onChange }: WhenSectionProps) {
  const pick = (end: "from" | "to", value: string) => onChange(editWhen(when, end, value === "" ? null : Number(value)));
  return (
    <section className="wf-section">
      <h3>When</h3>
      <div className="wf-when">
        <select aria-label="From" value={when?.from ?? ""} onChange={(e) => pick("from", e.target.value)}>
          <option value="">From the start</option>
          {chapters.map((c, i) => (
            <option key={i} value={i}>
              {c}
            </option>
          ))}
        </select>
        <select aria-label="Until" value={when?.to ?? ""} onChange={(e) => pick("to", e.target.value)}>
          <option value="">The end</option>
          {chapters.map((c, i) => (
            <option key={i} value={i}>
              {c}
            </option>
          ))}
        </select>
      </div>
      <p className="wf-hint">
        {when ? "Only in these chapters: the map shows it, and the route's time counts it, there." : "There for the whole story."}
      </p>
    </section>
  );
}

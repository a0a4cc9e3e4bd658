// "How it looks": "Show another", a select per choice (greyed where another
// choice switches it off), the sliders, a belt's field sliders and host.

import { KIND_LOOKS, KNOBS, OPT, SLIDE, VAR, fieldDefaults, knobsOf, optionsOf, rowSwitchedOff, type PictureLook } from "../../pictures";

export interface LooksSectionProps {
  look: PictureLook;
  onChange(next: PictureLook): void;
}

export function hasLooks(kind: string): boolean {
  return Object.keys(KIND_LOOKS[kind] ?? {}).length > 0 || knobsOf(kind).length > 0 || VAR(kind)?.host !== undefined;
}

export function LooksSection({ look, onChange }: LooksSectionProps) {
  const kind = look.kind;
  const defaults = KIND_LOOKS[kind] ?? {};
  const set = (key: string, value: string | number) => onChange({ ...look, choices: { ...look.choices, [key]: value } });
  const fd = fieldDefaults(kind);
  const host = VAR(kind)?.host;
  return (
    <section className="wf-section">
      <div className="wf-sectionhead">
        <h3>How it looks</h3>
        <button type="button" className="qm-button" onClick={() => onChange({ ...look, seed: look.seed + 1 })}>
          Show another
        </button>
      </div>
      {Object.keys(defaults).map((key) => {
        if (Object.prototype.hasOwnProperty.call(SLIDE, key)) {
          const v = typeof look.choices[key] === "number" ? (look.choices[key] as number) : 50;
          return (
            <label key={key} className="wf-field">
              <span>
                {SLIDE[key]} {v}%
              </span>
              <input type="range" min={0} max={100} value={v} onChange={(e) => set(key, Number(e.target.value))} />
            </label>
          );
        }
        if (!OPT[key]) return null;
        const options = optionsOf(kind, key);
        const off = rowSwitchedOff(kind, look.choices, key);
        const value = typeof look.choices[key] === "string" ? (look.choices[key] as string) : options[0];
        return (
          <label key={key} className={`wf-field${off !== null ? " is-off" : ""}`}>
            <span>{OPT[key]!.label}</span>
            <select value={value} disabled={off !== null} onChange={(e) => set(key, e.target.value)}>
              {options.map((o) => (
                <option key={o}>{o}</option>
              ))}
            </select>
            {off !== null && <p className="wf-hint">{off}</p>}
          </label>
        );
      })}
      {knobsOf(kind).map((key) => {
        const own = look.choices[key];
        const v = typeof own === "number" ? own : ((fd as unknown as Record<string, number>)[key] ?? 50);
        return (
          <label key={key} className="wf-field">
            <span>
              {KNOBS[key]} {v}%
            </span>
            <input type="range" min={0} max={100} value={v} onChange={(e) => set(key, Number(e.target.value))} />
          </label>
        );
      })}
      {host && (
        <div className="wf-choicebar" role="group" aria-label="Host">
          {["On its own", host === "planet" ? "Round a planet" : "With its star"].map((label, i) => (
            <button
              key={label}
              type="button"
              className={`qm-button${(typeof look.choices.host === "number" ? look.choices.host : fd.host) === i ? " is-on" : ""}`}
              onClick={() => set("host", i)}
            >
              {label}
            </button>
          ))}
        </div>
      )}
      {VAR(kind)?.g === "belts" && <p className="wf-hint">Show another gives a new shape; the size stays.</p>}
    </section>
  );
}

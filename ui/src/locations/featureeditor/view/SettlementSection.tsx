// "The settlement": layout buttons, people, founding and present eras,
// style, walls, water, ground and, for modern cities, towers; the facts of
// its size under them.

import {
  ERAS,
  ERA_IDX,
  SET_GROUND,
  SET_TOWERS,
  SET_WALLS,
  SET_WATER,
  STYLES,
  layoutsFor,
  settlementFacts,
  settlementLookOf,
  type PictureLook,
  type SettlementKind,
  type SettlementLook,
} from "../../pictures";
import { editSettlement } from "../model/editorRules";
import { LogSlider } from "./LogSlider";

export interface SettlementSectionProps {
  look: PictureLook;
  onChange(next: PictureLook): void;
}

export function SettlementSection({ look, onChange }: SettlementSectionProps) {
  const kind = look.kind as SettlementKind;
  const s = settlementLookOf(kind, look.choices);
  const edit = (key: keyof SettlementLook, value: string | number) => onChange(editSettlement(look, key, value));
  const select = (label: string, key: keyof SettlementLook, options: readonly { id: string; name: string }[]) => (
    <label className="wf-field">
      <span>{label}</span>
      <select value={String(s[key])} onChange={(e) => edit(key, e.target.value)}>
        {options.map((o) => (
          <option key={o.id} value={o.id}>
            {o.name}
          </option>
        ))}
      </select>
    </label>
  );
  const layouts = layoutsFor(kind, s);
  const current = layouts.find((l) => l.id === s.layout);
  return (
    <section className="wf-section">
      <div className="wf-sectionhead">
        <h3>The settlement</h3>
        <button type="button" className="qm-button" onClick={() => onChange({ ...look, seed: look.seed + 1 })}>
          Show another
        </button>
      </div>
      {current && <p className="wf-hint">{current.name}</p>}
      <div className="wf-layouts">
        {layouts.map((l) => (
          <button
            key={l.id}
            type="button"
            title={l.name}
            className={`qm-button${l.id === s.layout ? " is-on" : ""}`}
            onClick={() => edit("layout", l.id)}
          >
            {l.name}
          </button>
        ))}
      </div>
      <LogSlider label="People" unit="" count value={s.pop} lo={10} hi={12000000} typedMax={50000000} onChange={(v) => edit("pop", v)} />
      {select("Founded", "founded", ERAS)}
      {select("Now", "era", ERAS)}
      {select("Style", "style", STYLES)}
      {select("Walls", "walls", SET_WALLS)}
      {select("Water", "water", SET_WATER)}
      {select("Ground", "ground", SET_GROUND)}
      {kind === "city" && (ERA_IDX[s.era] ?? 0) >= 4 && select("Towers", "towers", SET_TOWERS)}
      {settlementFacts(kind, s).map((line) => (
        <p key={line.text} className={line.warn ? "wf-warn" : "wf-fact"}>
          {line.text}
        </p>
      ))}
    </section>
  );
}

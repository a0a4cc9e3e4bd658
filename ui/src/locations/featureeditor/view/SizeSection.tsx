// "Its size": height, fighters or a count with their facts, width with its
// unit, the water's current, and the view's turn and tilt.

import {
  COUNTS,
  SHOWN,
  VAR,
  armyFacts,
  armyLayout,
  countOf,
  rowSwitchedOff,
  heightRangeOf,
  hordeFact,
  hordeSize,
  isFlat,
  isRiver,
  isSettle,
  isSpace,
  rangeOf,
  tiltRangeOf,
  widthInMetres,
  type PictureLook,
} from "../../pictures";
import { heightLabel, widthUnit } from "../model/editorRules";
import { LogSlider } from "./LogSlider";

export interface SizeSectionProps {
  look: PictureLook;
  routeKm: number | null;
  onChange(next: PictureLook): void;
}

export function SizeSection({ look, routeKm, onChange }: SizeSectionProps) {
  const kind = look.kind;
  const row = VAR(kind)!;
  const set = (choices: Record<string, string | number>) => onChange({ ...look, choices: { ...look.choices, ...choices } });
  const widthKm = look.widthKm ?? row.w;
  const [wlo, whi] = rangeOf(kind);
  const unit = widthUnit(kind, widthKm, widthInMetres(kind));
  const [tlo, thi] = tiltRangeOf(kind);
  const army = kind === "army" ? armyLayout(look.choices) : null;
  const count = COUNTS[kind];
  const n = countOf(kind, look.choices);
  const cur = typeof look.choices.cur === "number" ? look.choices.cur : (row.cur ?? 0.8);
  const heightOff = rowSwitchedOff(kind, look.choices, "height");
  return (
    <section className="wf-section">
      <h3>{isSettle(kind) ? "The view" : "Its size"}</h3>
      {!isFlat(kind) && !isSettle(kind) && (
        <LogSlider
          label={heightLabel(kind)}
          unit="m"
          value={look.heightM ?? row.h}
          lo={heightRangeOf(kind)[0]}
          hi={heightRangeOf(kind)[1]}
          disabled={heightOff !== null}
          hint={heightOff ?? undefined}
          onChange={(v) => onChange({ ...look, heightM: v })}
        />
      )}
      {army && (
        <>
          <LogSlider
            label="Fighters"
            unit=""
            count
            value={army.n}
            lo={10}
            hi={1000000}
            typedMax={10000000}
            onChange={(v) =>
              onChange({
                ...look,
                choices: { ...look.choices, fighters: v },
                widthKm: armyLayout({ ...look.choices, fighters: v }).width / 1000,
              })
            }
          />
          {armyFacts(army).map((line) => (
            <p key={line} className="wf-fact">
              {line}
            </p>
          ))}
        </>
      )}
      {count && (
        <>
          <LogSlider
            label={count.label}
            unit=""
            count
            value={n}
            lo={count.range[0]}
            hi={count.range[1]}
            onChange={(v) => set({ count: v })}
          />
          {kind === "horde" ? (
            <p className="wf-fact">{hordeFact(hordeSize(n, look.choices.packed))}</p>
          ) : (
            SHOWN[kind] !== undefined &&
            n > SHOWN[kind]! && (
              <p className="wf-fact">
                {SHOWN[kind]} drawn; each stands for about {Math.round(n / SHOWN[kind]!)}.
              </p>
            )
          )}
        </>
      )}
      {!isSettle(kind) && kind !== "army" && kind !== "horde" && kind !== "giant" && (
        <LogSlider
          label={unit.label}
          unit={unit.unit}
          factor={unit.factor}
          space={isSpace(kind)}
          value={widthKm}
          lo={wlo}
          hi={whi}
          typedMax={isSpace(kind) ? whi : Infinity}
          onChange={(v) => onChange({ ...look, widthKm: v })}
        />
      )}
      {!isSpace(kind) && routeKm !== null && widthKm > routeKm && (
        <p className="wf-warn">Wider than its route ({Math.round(routeKm)} km): the map will draw it smaller than it is.</p>
      )}
      {(isRiver(kind) || kind === "delta") && (
        <label className="wf-field">
          <span>Current {cur.toFixed(1)} m/s</span>
          <input type="range" min={0} max={5} step={0.1} value={cur} onChange={(e) => set({ cur: Number(e.target.value) })} />
        </label>
      )}
      <label className="wf-field">
        <span>Turn {look.turn}°</span>
        <input type="range" min={0} max={359} value={look.turn} onChange={(e) => onChange({ ...look, turn: Number(e.target.value) })} />
      </label>
      <label className="wf-field">
        <span>Tilt {look.tilt}°</span>
        <input type="range" min={tlo} max={thi} value={look.tilt} onChange={(e) => onChange({ ...look, tilt: Number(e.target.value) })} />
      </label>
    </section>
  );
}

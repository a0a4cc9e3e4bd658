// The arc type chooser: pills for the types at hand and a "More" list with
// every type. Which pills show is settled when the chooser opens, so they do
// not jump while the writer picks; every pick of another type is counted in
// the settings, so the writer's usual types come forward next time.

import { useState } from "react";
import { getSettings, updateSettings } from "../../../settings";
import { typePillChoice, typeUseAfterPick } from "../matrix/model/typePills";
import { ARC_KIND_META, type ArcKind } from "../model";
import "./arcTypePills.css";

export interface ArcTypePillsProps {
  kind: ArcKind;
  value: string;
  onChange(type: string): void;
}

export function ArcTypePills({ kind, value, onChange }: ArcTypePillsProps) {
  // Taken once per opening; a chooser shown for another kind is a new one (keyed by kind).
  const [choice] = useState(() => typePillChoice(kind, value, getSettings().typeUse[kind]));
  const types = ARC_KIND_META[kind].types;
  const pick = (type: string) => {
    const use = typeUseAfterPick(getSettings().typeUse, kind, value, type);
    if (use) updateSettings((s) => ({ ...s, typeUse: use }));
    onChange(type);
  };
  const inPills = choice.pills.some((t) => t.type === value);
  return (
    <div className="qm-arc-type-pills" role="group" aria-label="Type">
      {choice.pills.map((t) => (
        <button
          key={t.type}
          type="button"
          className={`qm-arc-type-pill${t.type === value ? " is-on" : ""}`}
          style={{ ["--pill" as string]: t.color }}
          aria-pressed={t.type === value}
          onClick={() => pick(t.type)}
        >
          {t.label}
        </button>
      ))}
      {choice.more && (
        <select
          className={`qm-arc-type-more${inPills ? "" : " is-on"}`}
          aria-label="More types"
          value={inPills ? "" : value}
          onChange={(e) => e.target.value && pick(e.target.value)}
        >
          <option value="">More</option>
          {types.map((t) => (
            <option key={t.type} value={t.type}>
              {t.label}
            </option>
          ))}
        </select>
      )}
    </div>
  );
}

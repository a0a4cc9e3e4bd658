// "Cards": the cast as cards with large photos in four sections, in the map's
// order; a click selects the character, as on the map.

import { castTiers } from "../../model";
import type { MapInputs } from "../model";

const SECTIONS = [
  ["protagonist", "Protagonists"],
  ["main", "Main"],
  ["secondary", "Secondary"],
  ["extras", "Extras"],
] as const;

export function MapCards(p: {
  inputs: MapInputs;
  titles: Readonly<Record<string, string>>;
  selection: readonly string[];
  onSelect(name: string): void;
}) {
  const tiers = castTiers(p.inputs.zones);
  return (
    <div className="qm-charmap-cards">
      {SECTIONS.map(([tier, title]) =>
        tiers[tier].length === 0 ? null : (
          <section key={tier}>
            <h3>{title}</h3>
            <div className="qm-charmap-cardgrid">
              {tiers[tier].map((n) => {
                const photo = p.inputs.photoOf(n);
                const scenes = p.inputs.sceneCounts.get(n) ?? 0;
                return (
                  <button
                    key={n}
                    type="button"
                    className={`qm-charmap-card${p.selection.includes(n) ? " is-selected" : ""}`}
                    title={`${n}. Click to select, as on the map.`}
                    onClick={() => p.onSelect(n)}
                  >
                    <span className="qm-charmap-card-photo" style={photo ? undefined : { background: p.inputs.colourOf(n) }}>
                      {photo ? <img src={photo} alt="" /> : [...n].slice(0, 2).join("").toUpperCase()}
                    </span>
                    <span className="qm-charmap-card-name">{n}</span>
                    {p.titles[n] && <span className="qm-charmap-card-title">{p.titles[n]}</span>}
                    <span className="qm-charmap-muted">{scenes === 1 ? "1 scene" : `${scenes} scenes`}</span>
                  </button>
                );
              })}
            </div>
          </section>
        ),
      )}
    </div>
  );
}

// Every location as a card, world by world, the shown world first; a click
// goes to the location on its world's map.

import { worldOfLocation, worldsOf, type LocationMap } from "../../model";
import { initials } from "../model";

export interface MapCardsProps {
  map: LocationMap;
  shownId: string;
  locations: readonly string[];
  photos: Readonly<Record<string, string>>;
  scenes: ReadonlyMap<string, number>;
  onSelect(name: string): void;
}

export function MapCards({ map, shownId, locations, photos, scenes, onSelect }: MapCardsProps) {
  const worlds = worldsOf(map);
  const ordered = [...worlds.filter((w) => w.id === shownId), ...worlds.filter((w) => w.id !== shownId)];
  return (
    <div className="qm-locmap-cards">
      {ordered.map((w) => {
        const names = locations.filter((n) => worldOfLocation(map, n).id === w.id);
        const other = w.id !== shownId;
        return (
          <section key={w.id} className={other ? "is-other" : undefined} aria-label={w.name}>
            <h3>
              {w.name} <span className="qm-locmap-count">{names.length}</span>
            </h3>
            {other && <p className="qm-locmap-hint">Click a location to go to {w.name}</p>}
            <div className="qm-locmap-cardgrid">
              {names.map((name) => {
                const count = scenes.get(name) ?? 0;
                return (
                  <button key={name} type="button" className="qm-locmap-card" onClick={() => onSelect(name)}>
                    {photos[name] ? (
                      <img src={photos[name]} alt="" />
                    ) : (
                      <span className="qm-locmap-cardinitials" aria-hidden="true">
                        {initials(name)}
                      </span>
                    )}
                    <strong>{name}</strong>
                    <span className="qm-locmap-muted">{count === 1 ? "1 scene" : `${count} scenes`}</span>
                  </button>
                );
              })}
            </div>
          </section>
        );
      })}
    </div>
  );
}

// The side panel's list: adding a location, the ones on the map, the ones
// waiting for a route, and the journeys the story makes without one.

import type { ReactNode } from "react";

export interface MapSideListProps {
  onMap: readonly { name: string; opacity: number }[];
  waiting: readonly string[];
  scenes: ReadonlyMap<string, number>;
  stepHead: ReactNode;
  journeys: ReactNode;
  onAdd(): void;
  onSelect(name: string): void;
  /** A real world: the list is of pinned locations and those without a pin. */
  real?: boolean;
}

const sceneText = (n: number) => (n === 1 ? "1 scene" : `${n} scenes`);

export function MapSideList(props: MapSideListProps) {
  return (
    <div className="qm-locmap-list">
      {props.stepHead}
      <button type="button" className="qm-button qm-button-primary qm-locmap-add" onClick={props.onAdd}>
        + Add location
      </button>
      <h4>
        On the map <span className="qm-locmap-count">{props.onMap.length}</span>
      </h4>
      {props.onMap.length === 0 && (
        <p className="qm-locmap-hint">
          {props.real
            ? "No location has a pin yet. Select one below and search for it, paste its coordinates, or drop a pin on the map."
            : "No location is on this map yet. Select one below and add a route from it: how far it is to another location, or how long the journey takes."}
        </p>
      )}
      <ul className="qm-locmap-names">
        {props.onMap.map(({ name, opacity }) => (
          <li key={name}>
            <button type="button" onClick={() => props.onSelect(name)}>
              <span className="qm-locmap-swatch" style={{ opacity }} />
              <span className="qm-locmap-name">{name}</span>
              <span className="qm-locmap-muted">{sceneText(props.scenes.get(name) ?? 0)}</span>
            </button>
          </li>
        ))}
      </ul>
      {props.waiting.length > 0 && (
        <>
          <h4>{props.real ? "Not pinned yet" : "No route yet"}</h4>
          <ul className="qm-locmap-names is-waiting">
            {props.waiting.map((name) => (
              <li key={name}>
                <button type="button" onClick={() => props.onSelect(name)}>
                  <span className="qm-locmap-swatch is-dashed" />
                  <span className="qm-locmap-name">{name}</span>
                  <span className="qm-locmap-muted">{sceneText(props.scenes.get(name) ?? 0)}</span>
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
      {props.journeys}
    </div>
  );
}

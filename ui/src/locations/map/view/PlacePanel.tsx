// The selected location in the map's side panel: its world, whether it is
// placed, the routes from it with their ways and times, and a form to add
// one.

import { useState } from "react";
import {
  TRAVEL_MODES,
  craftDetailLines,
  presentAt,
  removeFeature,
  routeSummary,
  routeTrip,
  worldOfLocation,
  type LocationMap,
  type ReaderUnit,
  type World,
} from "../../model";
import { addRouteFrom, removeRoute, type RouteDraft } from "../model";

export interface PlacePanelProps {
  name: string;
  map: LocationMap;
  world: World;
  worlds: readonly World[];
  /** The other locations of the shown world, by name. */
  others: readonly string[];
  placed: "hand" | "routes" | "waiting";
  scenes: number;
  reader: ReaderUnit;
  /** The timeline's step features are shown at (null: the whole story). */
  step: number | null;
  onBack(): void;
  onChange(next: LocationMap): void;
  onMoveToWorld(worldId: string): void;
  onSelect(name: string): void;
  /** Renames the location everywhere; the clashing name when another location has it, else null. */
  onRename(next: string): string | null;
  /** Opens the feature editor for a new feature on a route; absent when there is no editor. */
  onAddFeature?(routeId: string): void;
  /** Opens the feature editor on the location's own picture; absent when there is no editor. */
  onPlacePicture?(): void;
}

const EMPTY: RouteDraft = { to: "", distance: null, mode: "foot", craft: null };

const PLACED_TEXT = {
  hand: "Placed by hand. Drag it on the map to move it.",
  routes: "Placed by its routes. Drag it on the map to place it by hand.",
  waiting: "Not on the map yet: add a route from it, or right where it belongs.",
} as const;

export function PlacePanel(props: PlacePanelProps) {
  const { name, map, world } = props;
  const [draft, setDraft] = useState<RouteDraft>(EMPTY);
  const [distanceText, setDistanceText] = useState("");
  const [nameText, setNameText] = useState(name);
  const [clash, setClash] = useState<string | null>(null);
  const rename = () => {
    const next = nameText.trim();
    if (next === "" || next === name) {
      setNameText(name);
      setClash(null);
      return;
    }
    setClash(props.onRename(next));
  };
  const space = world.kind === "space";
  const routes = map.routes.filter((r) => r.a === name || r.b === name);
  const unitWord = world.unit && world.unit.trim() !== "" ? world.unit : "units";
  const add = () => {
    const distance = distanceText.trim() === "" ? null : Number(distanceText);
    props.onChange(
      addRouteFrom(map, name, { ...draft, distance: Number.isFinite(distance) ? distance : null, mode: space ? null : draft.mode }),
    );
    setDraft({ ...EMPTY, mode: draft.mode });
    setDistanceText("");
  };
  return (
    <div className="qm-locmap-place" data-location={name}>
      <button type="button" className="qm-locmap-linkish" onClick={props.onBack}>
        ‹ All locations
      </button>
      <input
        className="qm-locmap-namefield"
        aria-label="Name of the location"
        value={nameText}
        onChange={(e) => setNameText(e.target.value)}
        onBlur={rename}
        onKeyDown={(e) => {
          if (e.key === "Enter") rename();
          if (e.key === "Escape") setNameText(name);
        }}
      />
      {clash && (
        <p className="qm-locmap-error" role="alert">
          There is already a location called {clash}.
        </p>
      )}
      <p className="qm-locmap-hint">{props.scenes === 1 ? "1 scene" : `${props.scenes} scenes`}</p>
      <label>
        World
        <select value={world.id} onChange={(e) => props.onMoveToWorld(e.target.value)}>
          {props.worlds.map((w) => (
            <option key={w.id} value={w.id}>
              {w.name}
            </option>
          ))}
        </select>
      </label>
      <p className="qm-locmap-hint">{PLACED_TEXT[props.placed]}</p>
      {props.onPlacePicture && (
        <button
          type="button"
          className="qm-button"
          title={
            map.places[name]?.look
              ? "Change the picture made for this location"
              : "Make this location's picture from the feature library: a peak, a town, a planet"
          }
          onClick={props.onPlacePicture}
        >
          {map.places[name]?.look ? "Change its picture" : "From the library"}
        </button>
      )}
      <h4>Routes</h4>
      {routes.length === 0 && <p className="qm-locmap-hint">No route from here yet.</p>}
      <ul className="qm-locmap-routes">
        {routes.map((r) => {
          const other = r.a === name ? r.b : r.a;
          const elsewhere = worldOfLocation(map, other).id !== world.id ? worldOfLocation(map, other).name : null;
          const trip = space ? routeTrip(map, r) : null;
          return (
            <li key={r.id} data-route={r.id}>
              <div className="qm-locmap-routehead">
                <button type="button" className="qm-locmap-linkish" onClick={() => props.onSelect(other)}>
                  {other}
                  {elsewhere && <span className="qm-locmap-muted"> · in {elsewhere}</span>}
                </button>
                <button
                  type="button"
                  className="qm-locmap-x"
                  title={`Remove the route to ${other}`}
                  onClick={() => props.onChange(removeRoute(map, r.id))}
                >
                  ×
                </button>
              </div>
              <span className="qm-locmap-summary">{routeSummary(map, r, { reader: props.reader }) || "Not stated"}</span>
              {r.features && (
                <ul className="qm-locmap-featurelist">
                  {r.features.map((f) => {
                    const here = presentAt(f, props.step);
                    return (
                      <li key={f.id} className={here ? undefined : "is-away"}>
                        <span>
                          {typeof f.look.choices.name === "string" && f.look.choices.name.trim() !== "" ? f.look.choices.name : "Feature"}
                          {here ? "" : ": not here now"}
                        </span>
                        <button
                          type="button"
                          className="qm-locmap-x"
                          title="Remove this feature"
                          onClick={() => props.onChange({ ...map, routes: map.routes.map((x) => (x === r ? removeFeature(x, f.id) : x)) })}
                        >
                          ×
                        </button>
                      </li>
                    );
                  })}
                </ul>
              )}
              {props.onAddFeature && !elsewhere && (
                <button
                  type="button"
                  className="qm-button qm-locmap-addfeature"
                  title={space ? "Put a star, a planet or a field on this route" : "Put a mountain, a canyon or a cave on this route"}
                  onClick={() => props.onAddFeature!(r.id)}
                >
                  + Feature
                </button>
              )}
              {trip &&
                craftDetailLines(trip, unitWord).map((line) => (
                  <p key={line} className="qm-locmap-hint">
                    {line}
                  </p>
                ))}
            </li>
          );
        })}
      </ul>
      <h4>Add a route</h4>
      <div className="qm-locmap-routeform">
        <label>
          To
          <select value={draft.to} onChange={(e) => setDraft({ ...draft, to: e.target.value })}>
            <option value="">Choose a location…</option>
            {props.others.map((n) => (
              <option key={n} value={n}>
                {n}
              </option>
            ))}
          </select>
        </label>
        <label>
          Distance, {unitWord}
          <input
            inputMode="decimal"
            value={distanceText}
            placeholder="How far"
            onChange={(e) => setDistanceText(e.target.value.replace(/[^0-9.]/g, ""))}
          />
        </label>
        {space ? (
          <label>
            Craft
            <select value={draft.craft ?? ""} onChange={(e) => setDraft({ ...draft, craft: e.target.value || null })}>
              <option value="">{(world.craft ?? []).length === 0 ? "No craft in this world yet" : "No craft"}</option>
              {(world.craft ?? []).map((c) => (
                <option key={c.id} value={c.id}>
                  {c.name}
                </option>
              ))}
            </select>
          </label>
        ) : (
          <label>
            How they travel
            <select value={draft.mode ?? ""} onChange={(e) => setDraft({ ...draft, mode: e.target.value || null })}>
              {TRAVEL_MODES.map((m) => (
                <option key={m.id} value={m.id}>
                  {m.label}
                </option>
              ))}
            </select>
          </label>
        )}
        <button type="button" className="qm-button qm-button-primary" disabled={draft.to === ""} onClick={add}>
          Add route
        </button>
      </div>
    </div>
  );
}

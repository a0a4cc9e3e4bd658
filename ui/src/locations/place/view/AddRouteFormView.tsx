// The form that adds a route from the panel's location: where to, how far,
// how long and how (or, in space, on whose clock and in which craft), with
// the way editor and a live time table over what is typed.

import { useState } from "react";
import { TIME_UNITS, TRAVEL_MODES, addRoute, greatCircleKm, landUnitKm, worldOfLocation, type LocationMap, type World } from "../../model";
import {
  addRouteLine,
  anotherWorldLine,
  canAddRoute,
  digitsAndPoints,
  formTimes,
  freshRouteForm,
  routeFromForm,
  withMode,
  type AddRouteForm,
  type RouteContext,
} from "../model";
import { TimeTableView } from "./TimeTableView";
import { WayEditor } from "./WayEditor";

export interface AddRouteFormProps {
  name: string;
  map: LocationMap;
  world: World;
  /** The other locations of the shown world. */
  others: readonly string[];
  /** The locations of each other world that has any. */
  elsewhere: readonly { world: World; names: readonly string[] }[];
  unitWord: string;
  factor: number;
  onChange(next: LocationMap): void;
  onDone(): void;
}

function pinOf(map: LocationMap, name: string) {
  return Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name]!.pin : null;
}

export function AddRouteFormView(props: AddRouteFormProps) {
  const { name, map, world } = props;
  const [form, setForm] = useState<AddRouteForm>(freshRouteForm);
  const space = world.kind === "space";
  const otherWorld = form.to !== "" && worldOfLocation(map, form.to).id !== world.id ? worldOfLocation(map, form.to) : null;
  const ctx: RouteContext = { kind: world.kind, elsewhere: otherWorld !== null, factor: props.factor };
  const here = pinOf(map, name);
  const there = form.to !== "" ? pinOf(map, form.to) : null;
  const pinsKm = world.kind === "real" && here && there ? greatCircleKm(here, there) : null;
  const craft = world.craft ?? [];
  const add = () => {
    props.onChange(addRoute(map, routeFromForm(form, name, ctx)));
    setForm(freshRouteForm());
    props.onDone();
  };
  return (
    <div className="qm-locmap-routeform">
      <p className="qm-locmap-hint">{addRouteLine(world.kind)}</p>
      <select aria-label="To" value={form.to} onChange={(e) => setForm({ ...form, to: e.target.value })}>
        <option value="">To…</option>
        {props.others.map((n) => (
          <option key={n} value={n}>
            {n}
          </option>
        ))}
        {props.elsewhere.map((g) => (
          <optgroup key={g.world.id} label={`In ${g.world.name}`}>
            {g.names.map((n) => (
              <option key={n} value={n}>
                {n}
              </option>
            ))}
          </optgroup>
        ))}
      </select>
      {otherWorld ? (
        <p className="qm-locmap-hint">{anotherWorldLine(otherWorld.name)}</p>
      ) : (
        <label className="qm-place-amount">
          Distance
          <span>
            <input
              inputMode="decimal"
              value={form.distance}
              onChange={(e) => setForm({ ...form, distance: digitsAndPoints(e.target.value) })}
            />
            {props.unitWord}
          </span>
        </label>
      )}
      <label className="qm-place-amount">
        Time
        <span>
          <input inputMode="decimal" value={form.time} onChange={(e) => setForm({ ...form, time: digitsAndPoints(e.target.value) })} />
          <select
            aria-label="Time unit"
            value={form.timeUnit}
            onChange={(e) => setForm({ ...form, timeUnit: e.target.value as AddRouteForm["timeUnit"] })}
          >
            {TIME_UNITS.map((u) => (
              <option key={u} value={u}>
                {u}
              </option>
            ))}
          </select>
        </span>
      </label>
      {space ? (
        <>
          <select
            aria-label="Clock"
            title="Whose clock the time is on: the people at home, or the crew aboard"
            value={form.clock}
            onChange={(e) => setForm({ ...form, clock: e.target.value === "aboard" ? "aboard" : "home" })}
          >
            <option value="home">at home</option>
            <option value="aboard">aboard</option>
          </select>
          {craft.length === 0 ? (
            <p className="qm-locmap-hint">No craft yet: add one in the world&apos;s settings</p>
          ) : (
            <select aria-label="Craft" value={form.craft ?? ""} onChange={(e) => setForm({ ...form, craft: e.target.value || null })}>
              <option value="">Which craft…</option>
              {craft.map((c) => (
                <option key={c.id} value={c.id}>
                  {c.name}
                </option>
              ))}
            </select>
          )}
        </>
      ) : (
        <>
          <select
            aria-label="How they travel"
            value={form.mode ?? ""}
            onChange={(e) => setForm(withMode(form, (e.target.value || null) as AddRouteForm["mode"]))}
          >
            <option value="">How…</option>
            {TRAVEL_MODES.map((m) => (
              <option key={m.id} value={m.id}>
                {m.label}
              </option>
            ))}
          </select>
          <WayEditor surface={form.surface} mode={form.mode} onSurface={(surface) => setForm({ ...form, surface })} />
          <TimeTableView table={formTimes(form, landUnitKm(world.unit), props.factor, pinsKm)} />
        </>
      )}
      <button type="button" className="qm-button qm-button-primary" disabled={!canAddRoute(form, ctx)} onClick={add}>
        Add route
      </button>
    </div>
  );
}

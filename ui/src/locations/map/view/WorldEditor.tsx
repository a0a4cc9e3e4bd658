// "This world": its name, its kind, the unit its distances are in, and for a
// space world the craft that fly it. Every change is a new whole map.

import {
  LAND_UNITS_OFFERED,
  OTHER_UNIT_LABEL,
  OTHER_UNIT_PLACEHOLDER,
  SPACE_UNITS_OFFERED,
  changeWorldKind,
  changeWorldUnit,
  landUnitKm,
  offeredUnitOf,
  removeWorld,
  spaceUnitLy,
  worldsOf,
  type Craft,
  type LocationMap,
  type World,
  type WorldKind,
} from "../../model";
import { CraftEditor } from "./CraftEditor";

export interface WorldEditorProps {
  map: LocationMap;
  world: World;
  onChange(next: LocationMap): void;
  /** The kind changed: the selection and the manual view no longer hold. */
  onKindChanged(): void;
  onRemoved(): void;
  onDone(): void;
}

const KINDS: readonly { id: WorldKind; label: string; text: string }[] = [
  {
    id: "real",
    label: "Real map",
    text: "Locations sit on the real map by their pins, and distances are worked out from them. Miles or Km above sets how they read.",
  },
  {
    id: "invented",
    label: "Invented land",
    text: "Made-up land, on Earth or another planet, crossed on foot, by horse, cart, ship or car.",
  },
  { id: "space", label: "Space", text: "Journeys between stars or planets, flown by craft." },
];

/** The map with one world replaced, the default world written in when the map had none stored. */
function withWorld(map: LocationMap, world: World): LocationMap {
  return { ...map, worlds: worldsOf(map).map((w) => (w.id === world.id ? world : w)) };
}

export function WorldEditor({ map, world, onChange, onKindChanged, onRemoved, onDone }: WorldEditorProps) {
  const offered = world.kind === "space" ? SPACE_UNITS_OFFERED : LAND_UNITS_OFFERED;
  const unitRow = offeredUnitOf(world.unit);
  const ly = world.kind === "space" ? spaceUnitLy(world.unit) : null;
  const unitWord = world.unit && world.unit.trim() !== "" ? world.unit : "units";
  const setCraft = (next: Craft[]) => {
    const { craft: _gone, ...rest } = world;
    onChange(withWorld(map, next.length > 0 ? { ...rest, craft: next } : rest));
  };
  return (
    <section className="qm-locmap-editor" aria-label="This world">
      <h3>This world</h3>
      <label>
        Name
        <input value={world.name} onChange={(e) => onChange(withWorld(map, { ...world, name: e.target.value }))} />
      </label>
      <div className="qm-locmap-field">
        <span>Kind</span>
        <div className="qm-locmap-seg" role="group" aria-label="Kind">
          {KINDS.map((k) => (
            <button
              key={k.id}
              type="button"
              aria-pressed={world.kind === k.id}
              onClick={() => {
                if (world.kind === k.id) return;
                onChange(changeWorldKind(map, world.id, k.id));
                onKindChanged();
              }}
            >
              {k.label}
            </button>
          ))}
        </div>
        <p className="qm-locmap-hint">{KINDS.find((k) => k.id === world.kind)?.text}</p>
      </div>
      {world.kind !== "real" && (
        <div className="qm-locmap-field">
          <label>
            Distances are in
            <select
              value={unitRow}
              onChange={(e) => onChange(changeWorldUnit(map, world.id, e.target.value === "other" ? "" : e.target.value))}
            >
              {offered.map((u) => (
                <option key={u.id} value={u.id}>
                  {u.label}
                </option>
              ))}
              <option value="other">{OTHER_UNIT_LABEL}</option>
            </select>
          </label>
          {unitRow === "other" && (
            <input
              aria-label="Your own unit"
              placeholder={OTHER_UNIT_PLACEHOLDER}
              value={world.unit ?? ""}
              onChange={(e) => onChange(withWorld(map, { ...world, unit: e.target.value }))}
            />
          )}
          <p className="qm-locmap-hint">{offered.find((u) => u.id === unitRow)?.text}</p>
          {ly === null && (
            <p className="qm-locmap-hint">
              {landUnitKm(world.unit) !== null
                ? "Travel times are worked out from the distance and how people travel."
                : "Travel times are the ones you give each route."}
            </p>
          )}
        </div>
      )}
      {ly !== null && <CraftEditor craft={world.craft ?? []} unitWord={unitWord} lyPerUnit={ly} onChange={setCraft} />}
      <div className="qm-locmap-row">
        {map.worlds.length > 1 && (
          <button
            type="button"
            className="qm-button qm-locmap-danger"
            onClick={() => {
              onChange(removeWorld(map, world.id));
              onRemoved();
            }}
          >
            Remove world
          </button>
        )}
        <button type="button" className="qm-button qm-button-primary" onClick={onDone}>
          Done
        </button>
      </div>
    </section>
  );
}

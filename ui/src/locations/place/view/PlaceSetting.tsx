// Where the location lies: its world (when there are several), its hand
// placement on a drawn map, or its pin on a real one.

import { letRoutesPlace, pinAddress, pinCoordinates, removePin } from "../model";
import type { PlacePanelProps } from "./placePanelProps";

type SettingProps = Pick<PlacePanelProps, "name" | "map" | "world" | "worlds" | "placed" | "pinSection" | "onMoveToWorld" | "onChange">;

export function PlaceSetting(props: SettingProps) {
  const { name, map, world } = props;
  const pin = Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name]!.pin : null;
  return (
    <>
      {props.worlds.length > 1 && (
        <label className="qm-place-world">
          World
          <select value={world.id} onChange={(e) => props.onMoveToWorld(e.target.value)}>
            {props.worlds.map((w) => (
              <option key={w.id} value={w.id}>
                {w.name}
              </option>
            ))}
          </select>
        </label>
      )}
      {world.kind !== "real" && props.placed !== "waiting" && (
        <section className="qm-place-section" aria-label="Where">
          <h4>Where</h4>
          {props.placed === "hand" ? (
            <>
              <p className="qm-locmap-hint">Placed by hand: it stays where you put it, and its routes place the rest round it.</p>
              <button type="button" className="qm-button" onClick={() => props.onChange(letRoutesPlace(map, name))}>
                Let the routes place it
              </button>
            </>
          ) : (
            <p className="qm-locmap-hint">Drag it on the map to put it north, south, east or west. Until then, its routes place it.</p>
          )}
        </section>
      )}
      {world.kind === "real" && props.pinSection}
      {world.kind === "real" && !props.pinSection && (
        <section className="qm-place-section" aria-label="Pin">
          <h4>Pin</h4>
          {pin ? (
            <>
              <p>{pinAddress(pin)}</p>
              <p className="qm-locmap-hint">{pinCoordinates(pin)}</p>
              <button type="button" className="qm-button" onClick={() => props.onChange(removePin(map, name))}>
                Remove pin
              </button>
            </>
          ) : (
            <p className="qm-locmap-hint">Not on the map yet. Search for it, paste its coordinates, or drop a pin where it is.</p>
          )}
        </section>
      )}
    </>
  );
}

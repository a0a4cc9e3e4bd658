// A location's pin on a real map: its address (else "Dropped on the map")
// and coordinates, looking around it in the web map, and moving it by a
// search, pasted coordinates or a click on the map.

import { useState } from "react";
import type { Pin } from "../../model";
import { coordinatesText, parseCoordinates, type LatLng } from "../model/coordinates";
import type { MapServices } from "../model/mapServices";
import { webMapName, webMapUrl } from "../model/webMap";
import { openOutside } from "./openOutside";
import { useAddressSearch } from "./useAddressSearch";

export interface PinSectionProps {
  pin: Pin | null;
  services: MapServices;
  /** The map's centre, for the search's bias. */
  centre(): LatLng | null;
  /** The other locations pinned at the same spot. */
  sharing: readonly string[];
  dropping: boolean;
  onPin(pin: Pin | null): void;
  onDropPin(): void;
  onCancelDrop(): void;
  onSelect(name: string): void;
}

export const PANEL_SEARCH_OFFLINE = "The search needs the internet. Pasted coordinates and dropping a pin still work.";

export function PinSection(props: PinSectionProps) {
  const { pin, services } = props;
  const [text, setText] = useState("");
  const coords = parseCoordinates(text);
  const search = useAddressSearch(services.geocoder, coords ? null : text, null, props.centre);
  const choose = (next: Pin) => {
    props.onPin(next);
    setText("");
  };
  const lookUrl = pin ? webMapUrl(services.webMap, pin) : null;
  const lookName = webMapName(services.webMap);
  return (
    <section className="qm-realmap-pin" aria-label="Pin">
      <h4>Pin</h4>
      {pin ? (
        <>
          <span className="qm-realmap-address">{pin.address ?? "Dropped on the map"}</span>
          <span className="qm-realmap-coords">{coordinatesText(pin)}</span>
          <button
            type="button"
            className="qm-button"
            disabled={lookUrl === null}
            title={
              lookUrl === null
                ? "Needs the internet"
                : `Opens ${lookName} in satellite view at this pin, in your browser. Clicking sends the pin's position there.`
            }
            onClick={() => lookUrl && void openOutside(lookUrl)}
          >
            Look around in {lookName} ↗
          </button>
          <p className="qm-realmap-note">
            {lookUrl === null
              ? "Needs the internet."
              : "Today's satellite view: drag the little figure onto a blue line for pictures at street level. The place may have changed since the story's time."}
          </p>
        </>
      ) : (
        <p className="qm-realmap-note">Not on the map yet. Search for it, paste its coordinates, or drop a pin where it is.</p>
      )}
      <input
        className="qm-realmap-search"
        aria-label="Search or paste coordinates"
        placeholder={pin ? "Move the pin: search or paste coordinates" : "Search a town, street or address"}
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && coords) choose({ lat: coords.lat, lng: coords.lng, address: null });
        }}
      />
      {coords ? (
        <ul className="qm-realmap-results">
          <li>
            <button type="button" onClick={() => choose({ lat: coords.lat, lng: coords.lng, address: null })}>
              Pin at {coordinatesText(coords)}
            </button>
          </li>
        </ul>
      ) : search.kind === "searching" ? (
        <p className="qm-realmap-note">Searching…</p>
      ) : search.kind === "failed" ? (
        <p className="qm-realmap-note">{PANEL_SEARCH_OFFLINE}</p>
      ) : search.kind === "found" ? (
        search.results.length === 0 ? (
          <p className="qm-realmap-note">Nothing found. Try fewer words.</p>
        ) : (
          <ul className="qm-realmap-results">
            {search.results.map((r) => (
              <li key={r.label}>
                <button type="button" onClick={() => choose({ lat: r.lat, lng: r.lng, address: r.label })}>
                  {r.label}
                </button>
              </li>
            ))}
          </ul>
        )
      ) : null}
      {props.dropping ? (
        <button type="button" className="qm-button qm-button-primary" onClick={props.onCancelDrop}>
          Click the map where it is · Cancel
        </button>
      ) : (
        <button type="button" className="qm-button" onClick={props.onDropPin}>
          Drop a pin on the map
        </button>
      )}
      {pin && (
        <button type="button" className="qm-button" onClick={() => props.onPin(null)}>
          Remove the pin
        </button>
      )}
      {props.sharing.length > 0 && (
        <div>
          <span className="qm-realmap-note">Shares this pin ({props.sharing.length})</span>
          <ul className="qm-realmap-results">
            {props.sharing.map((n) => (
              <li key={n}>
                <button type="button" onClick={() => props.onSelect(n)}>
                  {n}
                </button>
              </li>
            ))}
          </ul>
        </div>
      )}
    </section>
  );
}

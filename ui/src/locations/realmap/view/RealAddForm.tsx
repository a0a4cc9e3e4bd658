// Adding a location to a real world: found by a search (kept to a country
// when one is chosen), then named as the story calls it.

import { useEffect, useRef, useState } from "react";
import type { Pin } from "../../model";
import type { LatLng } from "../model/coordinates";
import { countryByCode, countryList } from "../model/countries";
import { countryOf, type Country, type SearchResult } from "../model/geocoder";
import type { MapServices } from "../model/mapServices";
import { meanPoint, startCountryOf } from "../model/startCountry";
import { useAddressSearch } from "./useAddressSearch";

export interface RealAddFormProps {
  services: MapServices;
  /** The world's pins, for the country to start on. */
  pins: readonly Pin[];
  centre(): LatLng | null;
  taken(name: string): boolean;
  onAdd(name: string, pin: Pin): void;
  onCancel(): void;
}

export const FORM_SEARCH_OFFLINE = "The search needs the internet. You can still right-click the map to add a location there.";

export function RealAddForm({ services, pins, centre, taken, onAdd, onCancel }: RealAddFormProps) {
  const countries = countryList();
  const [country, setCountry] = useState<Country | null>(() =>
    startCountryOf(
      pins.map((p) => p.address),
      countries,
    ),
  );
  const chose = useRef(false);
  const [text, setText] = useState("");
  const [picked, setPicked] = useState<SearchResult | null>(null);
  const [name, setName] = useState("");
  const search = useAddressSearch(services.geocoder, picked ? null : text, country, centre);

  // Failing an address that names one, the country of the pins' middle, unless the writer chose meanwhile.
  useEffect(() => {
    if (country !== null || services.geocoder === "") return;
    const mid = meanPoint(pins);
    if (!mid) return;
    let live = true;
    void countryOf(services.geocoder, mid).then((code) => {
      if (live && code && !chose.current) setCountry(countryByCode(code));
    });
    return () => {
      live = false;
    };
    // Only on opening.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const clean = name.trim();
  const clash = clean !== "" && taken(clean);
  const add = () => {
    if (picked && clean !== "" && !clash) onAdd(clean, { lat: picked.lat, lng: picked.lng, address: picked.label });
  };
  return (
    <div className="qm-locmap-addform">
      <h3>Add a location</h3>
      <label>
        Country
        <select
          value={country?.code ?? ""}
          onChange={(e) => {
            chose.current = true;
            setCountry(countryByCode(e.target.value === "" ? null : e.target.value));
          }}
        >
          <option value="">Anywhere</option>
          {countries.map((c) => (
            <option key={c.code} value={c.code}>
              {c.name}
            </option>
          ))}
        </select>
      </label>
      {picked ? (
        <div className="qm-realmap-picked">
          <span className="qm-realmap-address">{picked.label}</span>
          <button type="button" className="qm-button" onClick={() => setPicked(null)}>
            Choose another
          </button>
        </div>
      ) : (
        <>
          <label>
            Search
            <input
              autoFocus
              value={text}
              placeholder="A town, street, address or postcode"
              onChange={(e) => setText(e.target.value)}
              onKeyDown={(e) => e.key === "Escape" && onCancel()}
            />
          </label>
          {search.kind === "searching" && <p className="qm-realmap-note">Searching…</p>}
          {search.kind === "failed" && <p className="qm-realmap-note">{FORM_SEARCH_OFFLINE}</p>}
          {search.kind === "found" && search.results.length === 0 && (
            <p className="qm-realmap-note">
              Nothing found{country ? ` in ${country.name}` : ""}. Try fewer words{country ? ", or Anywhere" : ""}.
            </p>
          )}
          {search.kind === "found" && search.results.length > 0 && (
            <ul className="qm-realmap-results">
              {search.results.map((r) => (
                <li key={r.label}>
                  <button
                    type="button"
                    onClick={() => {
                      setPicked(r);
                      if (name.trim() === "") setName(r.name ?? r.label.split(",")[0]!.trim());
                    }}
                  >
                    {r.label}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </>
      )}
      <label>
        Name in your story
        <input
          value={name}
          placeholder="Name of the new location"
          onChange={(e) => setName(e.target.value)}
          onKeyDown={(e) => e.key === "Enter" && add()}
        />
      </label>
      {clash && (
        <p className="qm-locmap-error" role="alert">
          There is already a location called {clean}.
        </p>
      )}
      <div className="qm-locmap-row">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={!picked || clean === "" || clash} onClick={add}>
          Add to map
        </button>
      </div>
    </div>
  );
}

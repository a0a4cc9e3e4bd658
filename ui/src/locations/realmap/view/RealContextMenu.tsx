// The real map's right-click menu at a point: a new location pinned there
// with its address, looking around the point in the web map, and pinning
// one of the world's unpinned locations there.

import { useEffect, useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import type { Pin } from "../../model";
import type { LatLng } from "../model/coordinates";
import { addressOf } from "../model/geocoder";
import type { MapServices } from "../model/mapServices";
import { webMapName, webMapUrl } from "../model/webMap";
import { openOutside } from "./openOutside";

export interface RealContextMenuProps {
  x: number;
  y: number;
  at: LatLng;
  services: MapServices;
  /** The world's locations without a pin. */
  unpinned: readonly string[];
  refusal(name: string): string | null;
  onCreate(name: string, pin: Pin): void;
  onPinHere(name: string, pin: Pin): void;
  onClose(): void;
}

const WIDTH = 260;
const LISTED = 8;

export function RealContextMenu(props: RealContextMenuProps) {
  const { at, services, onClose } = props;
  const ref = useRef<HTMLDivElement>(null);
  const [asking, setAsking] = useState(false);
  const [busy, setBusy] = useState(false);
  const [name, setName] = useState("");
  usePressOutside(ref, true, onClose);
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && onClose();
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);
  const clean = name.trim();
  const refused = clean === "" ? null : props.refusal(clean);
  const pinHere = async (): Promise<Pin> => {
    setBusy(true);
    const address = await addressOf(services.geocoder, at);
    return { lat: at.lat, lng: at.lng, address };
  };
  const create = async () => {
    if (clean === "" || refused !== null || busy) return;
    props.onCreate(clean, await pinHere());
  };
  const look = webMapUrl(services.webMap, at);
  const left = Math.max(8, Math.min(props.x, window.innerWidth - WIDTH - 8));
  return (
    <div
      className="qm-locmap-context"
      ref={ref}
      style={{ left, top: props.y, width: WIDTH }}
      role="menu"
      onContextMenu={(e) => e.preventDefault()}
    >
      <div className="qm-locmap-contexthead">
        {at.lat.toFixed(4)}, {at.lng.toFixed(4)}
      </div>
      {!asking ? (
        <button type="button" role="menuitem" onClick={() => setAsking(true)}>
          New location here
        </button>
      ) : (
        <div className="qm-locmap-contextform">
          <input
            autoFocus
            aria-label="Name of the new location"
            placeholder="Name of the new location"
            value={name}
            onChange={(e) => setName(e.target.value)}
            onKeyDown={(e) => e.key === "Enter" && void create()}
          />
          <p className="qm-locmap-hint">{refused ?? (busy ? "Finding the address…" : "It is pinned here, with the address filled in.")}</p>
          <div className="qm-locmap-row">
            <button type="button" className="qm-button" onClick={onClose}>
              Cancel
            </button>
            <button
              type="button"
              className="qm-button qm-button-primary"
              disabled={clean === "" || refused !== null || busy}
              onClick={() => void create()}
            >
              Create
            </button>
          </div>
        </div>
      )}
      {look !== null && (
        <button type="button" role="menuitem" onClick={() => void openOutside(look).then(onClose)}>
          Look around here in {webMapName(services.webMap)} ↗
        </button>
      )}
      {!asking && props.unpinned.length > 0 && (
        <>
          <div className="qm-locmap-contexthead">Pin a location here</div>
          {props.unpinned.slice(0, LISTED).map((n) => (
            <button
              key={n}
              type="button"
              role="menuitem"
              disabled={busy}
              onClick={() => void pinHere().then((pin) => props.onPinHere(n, pin))}
            >
              {n}
            </button>
          ))}
          {props.unpinned.length > LISTED && <p className="qm-locmap-hint">and {props.unpinned.length - LISTED} more in the panel</p>}
        </>
      )}
    </div>
  );
}

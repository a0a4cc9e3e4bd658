// The real map's service addresses as the settings hold them now.

import { useSyncExternalStore } from "react";
import { getSettings, subscribeSettings } from "../../../settings";
import { NO_MAP_SERVICES, serviceOrigin, type MapServices } from "../model/mapServices";

let held: { from: unknown; services: MapServices } | null = null;

function current(): MapServices {
  const maps = getSettings().service.maps;
  if (held && held.from === maps) return held.services;
  const services = maps
    ? {
        styles: serviceOrigin(maps.styles),
        elevation: serviceOrigin(maps.elevation),
        geocoder: serviceOrigin(maps.geocoder),
        webMap: serviceOrigin(maps.webMap),
      }
    : NO_MAP_SERVICES;
  held = { from: maps, services };
  return services;
}

export function useMapServices(): MapServices {
  return useSyncExternalStore(subscribeSettings, current, current);
}

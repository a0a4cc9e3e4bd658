// Pictures of features are prepared ahead while the map is open: features
// without their own snapshot whose picture is not cached yet are drawn one
// after another through the picture cache, 400 ms after the routes last
// changed and 30 ms apart, and the map is drawn again after each. While one
// is drawn, the next is already being composed off the page's thread.

import { useEffect, useState } from "react";
import { routeLengthKm, type Feature, type KeptPicture, type LocationMap } from "../../model";
import { pictureAhead, pictureFor, pictureNow } from "../../pictures/cache";

const START_MS = 400;
const GAP_MS = 30;

const spanOf = (km: number | null) => (km !== null && km > 0 ? km : undefined);

/** The cached picture of a feature at its route's length, or null while there is none. */
export function cachedPicture(feature: Feature, routeKm: number | null): KeptPicture | null {
  return pictureNow(feature.look, spanOf(routeKm)) ?? null;
}

/** Draws the map's missing feature pictures ahead; returns a number that changes as each is drawn. */
export function usePreDrawing(map: LocationMap): number {
  const [drawn, setDrawn] = useState(0);
  useEffect(() => {
    const waiting = map.routes.flatMap((r) =>
      (r.features ?? [])
        .filter((f) => !(f.snap && f.frame))
        .map((f) => ({ look: f.look, span: spanOf(routeLengthKm(map, r)) }))
        .filter((x) => pictureNow(x.look, x.span) === undefined),
    );
    if (waiting.length === 0) return;
    let stopped = false;
    let timer = 0;
    const next = (i: number) => {
      if (stopped || i >= waiting.length) return;
      const after = waiting[i + 1];
      if (after) pictureAhead(after.look, after.span);
      void pictureFor(waiting[i]!.look, waiting[i]!.span).then(() => {
        if (stopped) return;
        setDrawn((n) => n + 1);
        timer = window.setTimeout(() => next(i + 1), GAP_MS);
      });
    };
    timer = window.setTimeout(() => next(0), START_MS);
    return () => {
      stopped = true;
      window.clearTimeout(timer);
    };
  }, [map]);
  return drawn;
}

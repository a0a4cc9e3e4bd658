// One camera move over a real world the size of a long series: 150 pinned
// places (some sharing a pin) and 300 routes, each marker and label placed
// again from the projected pins. The map library draws the globe on the GPU;
// this is the page's own share of the frame (target well under 16 ms), with
// the story's journeys and the places' own pictures placed too.

import { bench, describe } from "vitest";
import { nameMap, normaliseLocationMap, setEntry, type Place } from "../../model";
import { journeyLines } from "./journeyLines";
import { overlayFrame, pinnedNames } from "./overlayFrame";
import { realPlacePictures } from "./placePictures";

const PLACES = 150;
const place = (i: number) => `Place ${String(i).padStart(3, "0")}`;
const names = Array.from({ length: PLACES }, (_, i) => place(i));
const places = nameMap<Place>();
// Every tenth place shares the pin of the one before it.
names.forEach((n, i) => {
  const k = i % 10 === 9 ? i - 1 : i;
  const pin = { lat: 35 + (k % 15) * 1.3, lng: -10 + Math.floor(k / 15) * 2.9, address: null };
  // Every fifth place has a picture of its own, half of them with a span.
  const picture =
    i % 5 === 0
      ? {
          look: { v: 1 as const, kind: "peak", choices: {}, seed: i, heightM: null, widthKm: null, turn: 30, tilt: 52 },
          lookSnap: "data:image/webp;base64,AAAA",
          lookFrame: { span: 240, ox: 120, oy: 130, x: 0, y: 0, w: 240, h: 140 },
          ...(i % 10 === 0 ? { lookSpan: 8 } : {}),
        }
      : {};
  setEntry(places, n, { world: "w", pin, ...picture });
});
const journeys = Array.from({ length: 40 }, (_, i) => ({ key: `j${i}`, a: place(i * 3), b: place((i * 3 + 70) % PLACES) }));
const routes = [
  ...names.map((n, i) => ({ id: `ring-${i}`, a: n, b: place((i + 1) % PLACES), mode: "foot" })),
  ...names.map((n, i) => ({ id: `chord-${i}`, a: n, b: place((i * 37 + 11) % PLACES), mode: "train" })),
];
const map = normaliseLocationMap({ worlds: [{ id: "w", name: "Europe", kind: "real", unit: "km" }], places, routes });
const pins = pinnedNames(map, names);

// A plain Mercator projection at a moving centre stands in for the globe's.
let shift = 0;
const project = (p: { lat: number; lng: number }) => {
  const y = Math.log(Math.tan(Math.PI / 4 + (p.lat * Math.PI) / 360));
  return { x: 700 + (p.lng - shift) * 40, y: 500 - y * 2300 };
};

describe("a camera move over the real map", () => {
  bench("markers and route labels for 150 pins and 300 routes", () => {
    shift = (shift + 0.37) % 5;
    overlayFrame(map, "w", pins, project, 40, "km");
  });

  bench("the same with 40 journeys and 30 places' pictures", () => {
    shift = (shift + 0.37) % 5;
    const frame = overlayFrame(map, "w", pins, project, 40, "km");
    journeyLines(journeys, frame.markers);
    realPlacePictures(map, "km", frame.markers, project, { width: 1500, height: 900 });
  });
});

// @vitest-environment jsdom
// The Location Map at the size of a long series: 150 places and 300 routes
// in one invented world. First paint, from nothing to every marker, route
// and label drawn (target under 300 ms); a pan frame over the laid-out
// world (under 16 ms); and the re-layout after a marker is dragged, which
// hand-places it and lays the others out round it (under 50 ms).

import { act } from "react";
import { createRoot } from "react-dom/client";
import { bench, describe } from "vitest";
import { PlannerController, createMemorySession } from "../../../planner/controller";
import { readBoardIntoPage } from "../../../planner/model";
import { defaultSettings } from "../../../settings";
import { forgetWorldLayouts, normaliseLocationMap, type LocationMap } from "../../model";
import { locationsOf } from "../../store/pageLocations";
import { drawnScene, fittedView, placeAt, placedLabels, toScreen, type ViewTransform } from "../model";
import { LocationMapView } from "./LocationMapView";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const PLACES = 150;
const place = (i: number) => `Place ${String(i).padStart(3, "0")}`;
const names = Array.from({ length: PLACES }, (_, i) => place(i));
const routes = [
  ...names.map((n, i) => ({ id: `ring-${i}`, a: n, b: place((i + 1) % PLACES), distance: 4 + (i % 9), mode: "foot" })),
  ...names.map((n, i) => ({ id: `chord-${i}`, a: n, b: place((i * 37 + 11) % PLACES), distance: 18 + (i % 11) * 2, mode: "horse" })),
];
const baseMap = normaliseLocationMap({ worlds: [{ id: "w", name: "Realm", kind: "invented", unit: "miles" }], routes });
// Each round gets a map of its own and no layouts kept from before, so the
// layout is worked out from nothing as on opening a project.
const freshMap = (): LocationMap => {
  forgetWorldLayouts();
  return { ...baseMap, routes: [...baseMap.routes] };
};

const board = readBoardIntoPage({
  id: "bench-board",
  name: "Bench",
  slotIds: names.map(() => -1),
  slotUids: names.map((_, i) => `c${i}`),
  titles: names.map((_, i) => `Scene ${i + 1}`),
  slotLocations: names,
});
const session = createMemorySession({ boards: [board] });
const controller = new PlannerController({ session });
const context = { board: controller.board() ?? board, controller, session, settings: defaultSettings() };
const store = locationsOf(session);

function drawnFrame(map: LocationMap, view: ViewTransform | null): number {
  const scene = drawnScene(map, "w", names, "miles");
  const pos = Object.values(scene.layout.pos);
  const t = view ?? fittedView(pos, 1500, 880);
  const labels = placedLabels(
    Object.entries(scene.layout.pos).map(([name, p]) => ({ name, at: toScreen(p, t), selected: false, present: false, scenes: 1 })),
    40,
  );
  return labels.size + scene.routes.length;
}

describe("Location Map", () => {
  bench("first paint: 150 places, 300 routes", () => {
    store.update({ locationMap: freshMap() });
    const host = document.createElement("div");
    document.body.appendChild(host);
    const root = createRoot(host);
    act(() => root.render(<LocationMapView context={context} onClose={() => {}} />));
    if (host.querySelectorAll(".qm-locmap-marker").length !== PLACES) throw new Error("not every marker drawn");
    act(() => root.unmount());
    host.remove();
  });

  bench("first scene without the DOM: layout, labels and route texts", () => {
    drawnFrame(freshMap(), null);
  });

  const laid = freshMap();
  const frame = fittedView(Object.values(drawnScene(laid, "w", names, "miles").layout.pos), 1500, 880);
  let dx = 0;
  bench("pan frame over the laid-out world", () => {
    dx = (dx + 7) % 200;
    drawnFrame(laid, { ...frame, x: frame.x + dx });
  });

  let step = 0;
  bench("re-layout after a marker is dragged", () => {
    step++;
    drawnFrame(placeAt(laid, place(step % PLACES), "w", { x: step % 50, y: -(step % 30) }), frame);
  });
});

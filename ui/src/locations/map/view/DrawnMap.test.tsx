// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { ViewTransform } from "../model";
import { DrawnMap, PAN_REST_MS, type DrawnMapProps } from "./DrawnMap";

const t = testRoot();

/** A map of two places, redrawn with whatever view it hands up, as the Location Map does. */
function draw() {
  const handed: ViewTransform[] = [];
  let view: ViewTransform = { k: 2, x: 100, y: 50 };
  const props = (): DrawnMapProps => ({
    width: 800,
    height: 500,
    transform: view,
    routes: [],
    markers: [
      { name: "Harbour", world: { x: 0, y: 0 }, photo: null, scenes: 0, opacity: 1, selected: false, present: false, labelled: true },
      { name: "Mill", world: { x: 50, y: 20 }, photo: null, scenes: 0, opacity: 1, selected: false, present: false, labelled: true },
    ],
    journeys: [],
    stubs: [],
    colourOf: () => null,
    marker: 40,
    selected: null,
    onSelect: () => {},
    onPlace: () => {},
    onView: (next) => {
      handed.push(next);
      view = next;
      act(() => t.root.render(<DrawnMap {...props()} />));
    },
    onJourney: () => {},
    onStub: () => {},
    onContext: () => {},
    step: null,
    routeKm: () => null,
    selectedFeature: null,
    onFeature: () => {},
    onFeatureMove: () => {},
  });
  act(() => t.root.render(<DrawnMap {...props()} />));
  const svg = () => t.host.querySelector("svg.qm-locmap-svg")!;
  const plane = () => svg().firstElementChild as SVGGElement;
  const marker = (name: string) => t.host.querySelector(`.qm-locmap-marker[data-location="${name}"]`)!;
  const wheel = (deltaX: number, deltaY: number, ctrlKey = false) =>
    act(() => void svg().dispatchEvent(new WheelEvent("wheel", { deltaX, deltaY, ctrlKey, bubbles: true, cancelable: true })));
  const press = (el: Element, type: string, x: number, y: number) =>
    act(() => void el.dispatchEvent(new MouseEvent(type, { clientX: x, clientY: y, button: 0, bubbles: true })));
  return { handed, svg, plane, marker, wheel, press, labels: () => t.host.querySelectorAll<HTMLElement>(".qm-locmap-pan") };
}

describe("panning the drawn map", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("moves the plane as drawn while the wheel turns and hands the view up once it rests", () => {
    const map = draw();
    map.wheel(10, 4);
    map.wheel(6, -2);
    expect(map.handed).toEqual([]);
    expect(map.plane().getAttribute("transform")).toBe("translate(-16 -2)");
    for (const layer of map.labels()) expect(layer.style.transform).toBe("translate(-16px, -2px)");
    // The markers keep the place they were drawn at until the view comes back.
    expect(map.marker("Mill").getAttribute("transform")).toBe("translate(200 90)");

    act(() => void vi.advanceTimersByTime(PAN_REST_MS));
    expect(map.handed).toEqual([{ k: 2, x: 84, y: 48 }]);
    expect(map.plane().getAttribute("transform")).toBeNull();
    for (const layer of map.labels()) expect(layer.style.transform).toBe("");
    expect(map.marker("Mill").getAttribute("transform")).toBe("translate(184 88)");
  });

  it("hands a resting pan up before a press reads the view, and a drag of the ground once on release", () => {
    const map = draw();
    map.wheel(20, 0);
    map.press(map.marker("Harbour"), "pointerdown", 80, 50);
    expect(map.handed).toEqual([{ k: 2, x: 80, y: 50 }]);
    map.press(map.svg(), "pointerup", 80, 50);

    map.press(map.svg(), "pointerdown", 300, 300);
    map.press(map.svg(), "pointermove", 330, 290);
    map.press(map.svg(), "pointermove", 340, 280);
    expect(map.handed).toHaveLength(1);
    expect(map.plane().getAttribute("transform")).toBe("translate(40 -20)");
    map.press(map.svg(), "pointerup", 340, 280);
    expect(map.handed).toEqual([
      { k: 2, x: 80, y: 50 },
      { k: 2, x: 120, y: 30 },
    ]);
    expect(map.plane().getAttribute("transform")).toBeNull();
    act(() => void vi.advanceTimersByTime(PAN_REST_MS * 2));
    expect(map.handed).toHaveLength(2);
  });

  it("zooms at once from where a pan has got to", () => {
    const map = draw();
    map.wheel(10, 0);
    map.wheel(0, 0, true);
    expect(map.handed).toEqual([{ k: 2, x: 90, y: 50 }]);
    act(() => void vi.advanceTimersByTime(PAN_REST_MS));
    expect(map.handed).toHaveLength(1);
  });
});

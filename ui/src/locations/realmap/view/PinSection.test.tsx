// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { Pin } from "../../model";
import { NO_MAP_SERVICES, type MapServices } from "../model/mapServices";
import { PinSection } from "./PinSection";

const t = testRoot();

function draw(pin: Pin | null, services: MapServices = NO_MAP_SERVICES) {
  const onPin = vi.fn();
  act(() =>
    t.root.render(
      <PinSection
        pin={pin}
        services={services}
        centre={() => null}
        sharing={[]}
        dropping={false}
        onPin={onPin}
        onDropPin={() => undefined}
        onCancelDrop={() => undefined}
        onSelect={() => undefined}
      />,
    ),
  );
  return onPin;
}

function type(text: string) {
  const field = t.host.querySelector<HTMLInputElement>(".qm-realmap-search")!;
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(field, text);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const buttons = () => [...t.host.querySelectorAll("button")];

describe("a location's pin on a real map", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.useRealTimers();
  });

  it("pins pasted coordinates with no address", () => {
    const onPin = draw(null);
    type("33.86 S 151.21 E");
    const offer = buttons().find((b) => b.textContent === "Pin at -33.86000, 151.21000")!;
    act(() => offer.click());
    expect(onPin).toHaveBeenCalledWith({ lat: -33.86, lng: 151.21, address: null });
  });

  it("sends nothing and says why while no geocoder is set", async () => {
    vi.useFakeTimers();
    const fetch = vi.fn();
    vi.stubGlobal("fetch", fetch);
    draw(null);
    type("Harbour Street");
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(t.host.textContent).toContain("The search needs the internet. Pasted coordinates and dropping a pin still work.");
    expect(fetch).not.toHaveBeenCalled();
  });

  it("reads a pin without an address as dropped, and cannot look around offline", () => {
    draw({ lat: 51.5074, lng: -0.1278, address: null });
    expect(t.host.querySelector(".qm-realmap-address")!.textContent).toBe("Dropped on the map");
    expect(t.host.querySelector(".qm-realmap-coords")!.textContent).toBe("51.50740, -0.12780");
    const look = buttons().find((b) => b.textContent!.startsWith("Look around in"))!;
    expect(look.disabled).toBe(true);
    expect(look.title).toBe("Needs the internet");
    expect(t.host.textContent).toContain("Needs the internet.");
  });

  it("shows a found address as text, never as markup", async () => {
    vi.useFakeTimers();
    const label = '<img src=x onerror="alert(1)">';
    vi.stubGlobal(
      "fetch",
      vi.fn(
        async () =>
          new Response(
            JSON.stringify({
              features: [{ type: "Feature", geometry: { type: "Point", coordinates: [1, 2] }, properties: { name: label } }],
            }),
          ),
      ),
    );
    const onPin = draw(null, { ...NO_MAP_SERVICES, geocoder: "http://127.0.0.1:9300" });
    type("Harbour Street");
    await act(() => vi.advanceTimersByTimeAsync(400));
    await act(() => vi.runAllTimersAsync());
    const found = buttons().find((b) => b.textContent === label)!;
    expect(t.host.querySelector("img")).toBeNull();
    act(() => found.click());
    expect(onPin).toHaveBeenCalledWith({ lat: 2, lng: 1, address: label });
  });
});

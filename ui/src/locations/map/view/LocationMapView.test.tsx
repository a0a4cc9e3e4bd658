// @vitest-environment jsdom
import { act, type ComponentType } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { PlannerController, createMemorySession } from "../../../planner/controller";
import { readBoardIntoPage } from "../../../planner/model";
import { defaultSettings } from "../../../settings";
import { normaliseLocationMap, type LocationMap } from "../../model";
import { locationsOf } from "../../store/pageLocations";
import { LocationMapView } from "./LocationMapView";
import { LocationBandContext, type LocationBandProps } from "./mapBand";
import { focusOnMap } from "../mapRequests";
import { FeatureEditorContext, type FeatureEditorProps, type FeatureEditorResult } from "./featureEditorHook";

vi.mock("../../../bridge", async (original) => ({ ...(await original<object>()), hostWriteJson: async () => {} }));

const t = testRoot(() => localStorage.clear());

/** A page whose scenes are set at `places`, with the map given, writing the map back as the page's session does. */
function draw(
  places: string[],
  map: unknown,
  band: ComponentType<LocationBandProps> | null = null,
  editor: ((p: FeatureEditorProps) => React.ReactElement) | null = null,
) {
  const board = readBoardIntoPage({
    id: "b",
    name: "Test",
    slotIds: places.map(() => -1),
    slotUids: places.map((_, i) => `c${i}`),
    titles: places.map((_, i) => `Scene ${i + 1}`),
    slotLocations: places,
  });
  const session = createMemorySession({ boards: [board] });
  const store = locationsOf(session);
  Object.assign(session, { setHeldValue: (key: "locationMap", value: unknown) => store.update({ [key]: value }) });
  store.update({ locationMap: map });
  const controller = new PlannerController({ session });
  const context = { board: controller.board() ?? board, controller, session, settings: defaultSettings() };
  const view = (
    <LocationBandContext.Provider value={band}>
      <LocationMapView context={context} onClose={() => {}} />
    </LocationBandContext.Provider>
  );
  act(() => t.root.render(editor ? <FeatureEditorContext.Provider value={editor}>{view}</FeatureEditorContext.Provider> : view));
  return { map: (): LocationMap => store.get().locationMap, profiles: () => store.get().locationProfiles };
}

const button = (text: string, scope: ParentNode = document) =>
  [...scope.querySelectorAll("button")].find((b) => b.textContent?.trim() === text) as HTMLButtonElement | undefined;
const click = (el: Element | undefined) => act(() => void el!.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const type = (input: HTMLInputElement, text: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });

describe("LocationMapView", () => {
  it("shows the default world when none is stored, and adding a world writes both", () => {
    const page = draw(["Harbour"], {});
    expect([...document.querySelectorAll(".qm-locmap-tab")].map((b) => b.textContent)).toEqual(["Story world", "+ World"]);
    click(button("+ World"));
    expect(page.map().worlds.map((w) => w.name)).toEqual(["Story world", "World 2"]);
    expect(document.querySelector(".qm-locmap-editor")).not.toBeNull();
  });

  it("removing the last craft of a space world removes the world's craft", () => {
    const page = draw(["Sol"], {
      worlds: [
        {
          id: "s",
          name: "Stars",
          kind: "space",
          unit: "light-years",
          craft: [{ id: "craft-1", name: "Torch ship", kind: "sublight", accelG: 1 }],
        },
      ],
    });
    click(document.querySelector(".qm-locmap-tab.is-shown")!);
    click(document.querySelector('.qm-locmap-craft button[title^="Remove Torch ship"]')!);
    expect(page.map().worlds[0]).toEqual({ id: "s", name: "Stars", kind: "space", unit: "light-years" });
  });

  it("a right click makes a location placed where it was clicked, and refuses a name in use", () => {
    const page = draw(["Harbour", "Mill"], normaliseLocationMap({ routes: [{ id: "r", a: "Harbour", b: "Mill", distance: 10 }] }));
    const svg = document.querySelector(".qm-locmap-svg")!;
    act(() => void svg.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true, clientX: 700, clientY: 300 })));
    click(button("New location here"));
    const field = document.querySelector<HTMLInputElement>(".qm-locmap-contextform input")!;
    type(field, "harbour");
    expect(document.querySelector(".qm-locmap-contextform")!.textContent).toContain("There is already a location called harbour.");
    expect(button("Create")!.disabled).toBe(true);
    type(field, "Watchtower");
    click(button("Create"));
    const at = page.map().places.Watchtower?.at;
    expect(at && Number.isFinite(at.x) && Number.isFinite(at.y)).toBe(true);
    expect(document.querySelector('.qm-locmap-marker[data-location="Watchtower"]')).not.toBeNull();
  });

  // The names under the markers are page text over the plane: a press on one is a press on its marker.
  it.each([
    ["the marker", () => document.querySelector('.qm-locmap-marker[data-location="Mill"]')!],
    ["its name", () => [...document.querySelectorAll(".qm-locmap-label")].find((l) => l.textContent === "Mill")!],
  ])("dragging a marker by %s hand-places it where it is let go", (_, pressed) => {
    const page = draw(["Harbour", "Mill"], normaliseLocationMap({ routes: [{ id: "r", a: "Harbour", b: "Mill", distance: 10 }] }));
    const from = pressed();
    const at = (x: number, y: number) => ({ bubbles: true, button: 0, clientX: x, clientY: y });
    act(() => void from.dispatchEvent(new MouseEvent("pointerdown", at(600, 300))));
    act(() => void from.dispatchEvent(new MouseEvent("pointermove", at(650, 330))));
    act(() => void from.dispatchEvent(new MouseEvent("pointerup", at(650, 330))));
    expect(page.map().places.Mill?.at).toBeDefined();
    expect(page.map().places.Harbour?.at).toBeUndefined();
    expect(document.querySelector('.qm-locmap-marker[data-location="Mill"]')!.getAttribute("transform")).toBe("translate(650 330)");
  });

  it("a feature picked on a route shows where it splits the route, and becomes a location there", () => {
    const look = { kind: "peak" };
    const page = draw(
      ["Harbour", "Mill"],
      normaliseLocationMap({
        routes: [{ id: "r", a: "Harbour", b: "Mill", distance: 40, mode: "foot", features: [{ id: "wf-1", look, at: 0.25 }] }],
      }),
    );
    const feature = document.querySelector('.qm-locmap-feature[data-feature="wf-1"]')!;
    expect(feature.textContent).toBe("Drawing…");
    act(() => void feature.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, button: 0 })));
    act(() => void feature.dispatchEvent(new MouseEvent("pointerup", { bubbles: true, button: 0 })));
    const card = document.querySelector(".qm-locmap-featurecard")!;
    expect(card.querySelector(".qm-locmap-split")!.textContent).toBe("≈ 10 milesfrom Harbour≈ 30 milesfrom Mill");
    click(button("Make location", card));
    type(card.querySelector("input")!, "mill");
    click(button("Make it a location", card));
    expect(card.textContent).toContain("There is already a location called Mill.");
    type(card.querySelector("input")!, "Ford");
    click(button("Make it a location", card));
    expect(page.map().routes.map((r) => [r.a, r.b, r.distance])).toEqual([
      ["Harbour", "Ford", 10],
      ["Ford", "Mill", 30],
    ]);
    expect(document.querySelector('.qm-locmap-place[data-location="Ford"]')).not.toBeNull();
  });

  it("Delete on a picked feature asks first, and removes it when pressed again", () => {
    const page = draw(
      ["Harbour", "Mill"],
      normaliseLocationMap({
        routes: [{ id: "r", a: "Harbour", b: "Mill", distance: 40, features: [{ id: "wf-1", look: { kind: "peak" } }] }],
      }),
    );
    const feature = document.querySelector('.qm-locmap-feature[data-feature="wf-1"]')!;
    act(() => void feature.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, button: 0 })));
    act(() => void feature.dispatchEvent(new MouseEvent("pointerup", { bubbles: true, button: 0 })));
    const press = () => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Delete" })));
    press();
    expect(document.querySelector(".qm-locmap-question")!.textContent).toContain("Remove this feature from this route?");
    expect(page.map().routes[0]!.features).toHaveLength(1);
    press();
    expect(page.map().routes[0]!.features).toBeNull();
    expect(document.querySelector(".qm-locmap-featurecard")).toBeNull();
  });

  it("draws hostile names as text", () => {
    const hostile = "<img src=x onerror=alert(1)>";
    draw([hostile, "Mill"], normaliseLocationMap({ routes: [{ id: "r", a: hostile, b: "Mill", distance: 2, mode: "foot" }] }));
    expect(document.querySelector("img[src=x]")).toBeNull();
    expect(document.querySelector(".qm-locmap-svg")!.textContent).toContain(hostile);
  });

  it("runs the story band over the map while the timeline is on, following the selected place, and the step bar without one", () => {
    const seen: LocationBandProps[] = [];
    const Band = (p: LocationBandProps) => {
      seen.push(p);
      return <div className="test-band" />;
    };
    draw(["Harbour", "Mill"], {}, Band);
    click(button("Timeline"));
    expect(document.querySelector(".qm-locmap-band .test-band")).not.toBeNull();
    expect(document.querySelector(".qm-locmap-stepbar")).toBeNull();
    expect(seen.at(-1)).toMatchObject({ step: -1, who: [] });
    expect(seen.at(-1)!.ends.start).toMatch(/^Every location and every route, before the story begins\./);
    act(() => seen.at(-1)!.onStep(1));
    expect(seen.at(-1)!.step).toBe(1);
    click(document.querySelector(".qm-locmap-names.is-waiting button")!);
    expect(seen.at(-1)!.who).toHaveLength(1);
    expect(seen.at(-1)!.colourOf(seen.at(-1)!.who[0])).toBe("#f59e0b");

    act(() => t.root.render(null));
    draw(["Harbour", "Mill"], {});
    click(button("Timeline"));
    expect(document.querySelector(".qm-locmap-stepbar")).not.toBeNull();
  });

  it("shows a place another screen asked for, in its world, selected, and lets an unknown name go", () => {
    focusOnMap("Mill");
    draw(["Harbour", "Mill"], {});
    expect(document.querySelector(".qm-locmap-place")?.getAttribute("data-location")).toBe("Mill");
    click(button("‹ All locations"));
    act(() => focusOnMap("Nowhere"));
    expect(document.querySelector(".qm-locmap-place")).toBeNull();
    act(() => focusOnMap("Harbour"));
    expect(document.querySelector(".qm-locmap-place")?.getAttribute("data-location")).toBe("Harbour");
  });

  describe("with a feature editor", () => {
    const frame = { span: 672, ox: 400, oy: 300, x: 10, y: 20, w: 300, h: 200 };
    const opened: FeatureEditorProps[] = [];
    /** An editor that hands back a picture of its own at once when its button is pressed. */
    function FakeEditor(p: FeatureEditorProps) {
      opened.push(p);
      const result: FeatureEditorResult = {
        id: p.feature?.id ?? null,
        look: {
          v: 1,
          kind: "image",
          choices: { img: "data:image/png;base64,AA==" },
          seed: 1,
          heightM: null,
          widthKm: null,
          turn: 30,
          tilt: 52,
        },
        snap: "data:image/webp;base64,BB==",
        frame,
        at: p.feature?.at ?? null,
        past: "past",
        passM: null,
        heldHours: null,
        when: { from: 1, to: 2 },
      };
      return (
        <button type="button" className="fake-editor" onClick={() => p.onDone(result)}>
          fake done
        </button>
      );
    }
    const routes = {
      routes: [
        { id: "r", a: "Harbour", b: "Mill", distance: 40, mode: "foot", features: [{ id: "wf-1", look: { kind: "peak" }, at: 0.25 }] },
      ],
    };

    it("offers nothing to add without one", () => {
      draw(["Harbour", "Mill"], normaliseLocationMap(routes));
      click(document.querySelector('.qm-locmap-marker[data-location="Harbour"]') ?? undefined);
      expect(document.querySelector(".qm-locmap-routehit")).toBeNull();
      expect(button("+ Feature")).toBeUndefined();
    });

    it("adds a feature from + Feature, changes one in place, and makes a place's picture its photo", () => {
      opened.length = 0;
      const page = draw(
        ["Harbour", "Mill"],
        normaliseLocationMap({ ...routes, places: { Harbour: { world: null, pin: null, lookSpan: 3 } } }),
        null,
        FakeEditor,
      );
      click([...document.querySelectorAll(".qm-locmap-list button")].find((b) => b.textContent?.includes("Harbour")));
      click(button("+ Feature"));
      expect(opened.at(-1)).toMatchObject({ from: "Harbour", to: "Mill", feature: null, mode: "foot", space: false });
      expect(opened.at(-1)!.routeKm).toBeCloseTo(40 * 1.609, 6);
      click(button("fake done"));
      const [first, added] = page.map().routes[0]!.features!;
      expect(first!.id).toBe("wf-1");
      expect(added).toMatchObject({ snap: "data:image/webp;base64,BB==", frame, past: "past", when: { from: 1, to: 2 } });
      expect(added!.id).toMatch(/^wf-/);
      expect(button("fake done")).toBeUndefined();

      click(button("From the library"));
      expect(opened.at(-1)).toMatchObject({ from: "Harbour", look: null });
      click(button("fake done"));
      const place = page.map().places.Harbour!;
      expect(place).toMatchObject({ look: { kind: "image" }, lookSnap: "data:image/webp;base64,BB==", lookFrame: frame });
      expect(place.lookSpan).toBeUndefined();
      expect(page.profiles().Harbour!.photo).toBe("data:image/webp;base64,BB==");
      expect(button("Change its picture")).toBeDefined();
    });

    it("opens on a picked feature from Change and on a clicked route at its share", () => {
      opened.length = 0;
      const page = draw(["Harbour", "Mill"], normaliseLocationMap(routes), null, FakeEditor);
      const feature = document.querySelector('.qm-locmap-feature[data-feature="wf-1"]')!;
      act(() => void feature.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, button: 0 })));
      act(() => void feature.dispatchEvent(new MouseEvent("pointerup", { bubbles: true, button: 0 })));
      click(button("Change", document.querySelector(".qm-locmap-featurecard")!));
      expect(opened.at(-1)!.feature!.id).toBe("wf-1");
      click(button("fake done"));
      expect(page.map().routes[0]!.features!.map((f) => [f.id, f.look.kind, f.at])).toEqual([["wf-1", "image", 0.25]]);

      click(document.querySelector(".qm-locmap-routehit") ?? undefined);
      expect(opened.at(-1)!.feature).toBeNull();
      click(button("fake done"));
      const shares = page.map().routes[0]!.features!.map((f) => f.at!);
      expect(shares).toHaveLength(2);
      for (const s of shares) expect(s).toBeGreaterThanOrEqual(0.05);
      expect([...shares].sort((a, b) => a - b)).toEqual(shares);
    });
  });

  it("on a real map warns only of routes stated shorter than the line between their pins", () => {
    // Inn, Mill and Quay lie a few kilometres apart; Far is 300 km off. As a drawn map the first three
    // could not fit (10 + 10 is short of 100); on the real map only the route to Far is too short.
    const pin = (lng: number) => ({ world: "r", pin: { lat: 0, lng, address: null } });
    draw(
      ["Inn", "Mill", "Quay", "Far"],
      normaliseLocationMap({
        worlds: [{ id: "r", name: "Coast", kind: "real", unit: "km" }],
        places: { Inn: pin(0), Mill: pin(0.05), Quay: pin(0.1), Far: pin(2.7) },
        routes: [
          { id: "inn-mill", a: "Inn", b: "Mill", distance: 10 },
          { id: "mill-quay", a: "Mill", b: "Quay", distance: 10 },
          { id: "inn-quay", a: "Inn", b: "Quay", distance: 100 },
          { id: "inn-far", a: "Inn", b: "Far", distance: 1 },
        ],
      }),
    );
    click([...document.querySelectorAll(".qm-locmap-names button")].find((b) => b.textContent?.startsWith("Inn")));
    const warned = [...document.querySelectorAll(".qm-locmap-place li[data-route]")]
      .filter((li) => li.querySelector(".qm-place-misfit"))
      .map((li) => li.getAttribute("data-route"));
    expect(warned).toEqual(["inn-far"]);
  });
});

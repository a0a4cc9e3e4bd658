// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { normaliseLocationMap, worldsOf, type LocationMap } from "../../model";
import type { PlaceScene } from "../model";
import { PlacePanel } from "./PlacePanel";
import type { PlacePanelProps, PlaceStory } from "./placePanelProps";

const t = testRoot();

const NO_STORY: PlaceStory = { scenes: [], unplaced: [], threads: [], characters: [] };
const scene = (slot: number, title: string, synopsis = ""): PlaceScene => ({
  slot,
  stack: null,
  uid: `u${slot}`,
  label: `Scene ${slot + 1}`,
  title,
  synopsis,
  chars: [],
});

function mapOf(routes: unknown[] = [], extra: Record<string, unknown> = {}): LocationMap {
  return normaliseLocationMap({
    worlds: [{ id: "w1", name: "Coast", kind: "invented", unit: "miles" }],
    places: { Harbour: { world: "w1" }, Mill: { world: "w1" }, Keep: { world: "w1" }, Tower: { world: "w1" }, ...extra },
    routes,
  });
}

function draw(overrides: Partial<PlacePanelProps> = {}) {
  const map = overrides.map ?? mapOf();
  const props: PlacePanelProps = {
    name: "Harbour",
    map,
    world: worldsOf(map)[0]!,
    worlds: worldsOf(map),
    locations: ["Harbour", "Keep", "Mill", "Tower"],
    photo: null,
    placed: "routes",
    misfits: new Set(),
    reader: "miles",
    unitWord: "miles",
    factor: 1,
    step: null,
    stepLabels: [],
    story: NO_STORY,
    colourOf: () => "#c09838",
    featurePicture: () => null,
    onBack: vi.fn(),
    onChange: vi.fn(),
    onMoveToWorld: vi.fn(),
    onSelect: vi.fn(),
    onRename: vi.fn(() => null),
    onUploadPicture: vi.fn(async () => {}),
    onOpenScene: vi.fn(),
    onNewScene: vi.fn(),
    onAddLocation: vi.fn(),
    ...overrides,
  };
  act(() => t.root.render(<PlacePanel {...props} />));
  return props;
}

const text = () => t.host.textContent ?? "";
const button = (label: string) =>
  [...t.host.querySelectorAll("button")].find((b) => b.textContent?.trim() === label) as HTMLButtonElement | undefined;
const click = (el: Element | undefined) => act(() => void el!.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const select = (label: string) => t.host.querySelector(`select[aria-label="${label}"]`) as HTMLSelectElement;
const pick = (label: string, value: string) =>
  act(() => {
    const s = select(label);
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value")!.set!.call(s, value);
    s.dispatchEvent(new Event("change", { bubbles: true }));
  });
const type = (input: HTMLInputElement, value: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
const key = (el: Element, k: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));

describe("the place panel", () => {
  it("offers to get started on a location with nothing yet, and a new location when it is alone", () => {
    draw();
    expect(text()).toContain("Get started");
    expect(text()).toContain("Connect it to another location");
    expect(text()).not.toContain("Routes from here");
    expect(text()).not.toContain("Who was here");
    draw({ locations: ["Harbour"] });
    expect(text()).toContain("Add another location to Coast, then connect them");
  });

  it("starts three routes closed, and Open all shows each one's way editor and times", () => {
    const map = mapOf([
      { id: "r1", a: "Harbour", b: "Mill", distance: 20, mode: "foot" },
      { id: "r2", a: "Keep", b: "Harbour", distance: 5 },
      { id: "r3", a: "Harbour", b: "Tower" },
    ]);
    draw({ map });
    expect(t.host.querySelectorAll(".qm-place-way")).toHaveLength(0);
    expect([...t.host.querySelectorAll(".qm-locmap-routes > li > .qm-locmap-summary")].map((s) => s.textContent)).toEqual([
      "20 miles · 6.4 hours on foot",
      "5 miles",
      "Not stated",
    ]);
    click(button("Open all"));
    expect(t.host.querySelectorAll(".qm-place-way")).toHaveLength(3);
    expect(t.host.querySelector(".qm-place-times tr.is-own")?.textContent).toBe("On foot6.4 hours");
    expect(button("Close all")).toBeDefined();
  });

  it("adds a route with a way, a mode and a distance taken back into the world's unit", () => {
    const map = mapOf([{ id: "r1", a: "Harbour", b: "Keep" }]);
    const props = draw({ map, factor: 1.609, unitWord: "km" });
    click(button("+ Route"));
    const add = button("Add route")!;
    expect(add.disabled).toBe(true);
    pick("To", "Mill");
    type(t.host.querySelector(".qm-place-amount input") as HTMLInputElement, "12 km");
    pick("Way", "railway");
    pick("Era", "1888");
    pick("How they travel", "car");
    // A car cannot use the railway: the way is cleared.
    expect(select("Way").value).toBe("");
    pick("How they travel", "train");
    pick("Way", "railway");
    expect(t.host.querySelector(".qm-locmap-routeform .qm-place-times")?.textContent).toContain("By train");
    click(button("Add route"));
    const next = (props.onChange as ReturnType<typeof vi.fn>).mock.calls[0]![0] as LocationMap;
    const added = next.routes[1]!;
    expect([added.a, added.b, added.mode, added.surface, added.time]).toEqual(["Harbour", "Mill", "train", { id: "railway" }, null]);
    expect(added.distance).toBeCloseTo(12 / 1.609, 12);
    expect(button("+ Route")).toBeDefined();
  });

  it("sets the era of a stored route's way from its row, and Way… removes the way", () => {
    const map = mapOf([{ id: "r1", a: "Harbour", b: "Mill", distance: 20, mode: "car", surface: { id: "road" } }]);
    const props = draw({ map });
    expect(text()).toContain("Road: 37 km/h, a car's average on ordinary roads");
    pick("Era", "roman");
    pick("Way", "");
    const calls = (props.onChange as ReturnType<typeof vi.fn>).mock.calls;
    expect((calls[0]![0] as LocationMap).routes[0]!.surface).toEqual({ id: "road", era: "roman" });
    expect("surface" in (calls[1]![0] as LocationMap).routes[0]!).toBe(false);
  });

  it("renames in place: a taken name is refused with its sentence, Escape keeps the old name", () => {
    const props = draw({ onRename: vi.fn(() => "Mill") });
    click(button("Harbour"));
    const field = t.host.querySelector(".qm-place-name") as HTMLInputElement;
    type(field, "mill");
    key(field, "Enter");
    expect(text()).toContain("There is already a location called Mill. Choose another name.");
    key(t.host.querySelector(".qm-place-name")!, "Escape");
    expect(button("Harbour")).toBeDefined();
    expect(props.onRename).toHaveBeenCalledTimes(1);
  });

  it("lists the scenes set here and opens one, with the threads on them and the characters who were there", () => {
    const story: PlaceStory = {
      scenes: [scene(0, "Arrival", "Ada lands."), scene(2, "")],
      unplaced: [scene(5, "Loose end")],
      threads: [{ kind: "pp", id: "p1", name: "The key", badge: "Plant", colour: "#0d736a", role: "Planted" }],
      characters: [
        { name: "Ada", scenes: 2 },
        { name: "Bram", scenes: 1 },
      ],
    };
    const props = draw({ story, colourOf: (n) => (n === "Ada" ? "#306860" : "#c09838") });
    expect(text()).toContain("2 scenes · 2 characters");
    expect(text()).toContain("Untitled scene");
    expect(text()).toContain("No synopsis yet");
    expect(text()).toContain("Not in a chapter yet");
    click([...t.host.querySelectorAll(".qm-place-scene")].find((b) => b.textContent?.includes("Arrival")));
    expect(props.onOpenScene).toHaveBeenCalledWith(story.scenes[0]);
    expect(t.host.querySelector(".qm-place-threads")?.textContent).toBe("PlantThe keyPlanted");
    const pills = [...t.host.querySelectorAll<HTMLElement>(".qm-place-person")].map((p) => [p.textContent, p.style.color]);
    expect(pills).toEqual([
      ["Ada 2", "rgb(255, 255, 255)"],
      ["Bram 1", "rgb(30, 32, 38)"],
    ]);
  });

  it("shows why a picture was refused, in the panel", async () => {
    draw({ onUploadPicture: vi.fn(async () => Promise.reject(new Error("That file is not a JPEG or PNG picture."))) });
    const input = t.host.querySelector('input[type="file"]') as HTMLInputElement;
    Object.defineProperty(input, "files", { value: [new File(["x"], "a.gif", { type: "image/gif" })], configurable: true });
    await act(async () => void input.dispatchEvent(new Event("change", { bubbles: true })));
    expect(t.host.querySelector('[role="alert"]')?.textContent).toBe("That file is not a JPEG or PNG picture.");
  });

  it("gives a hand-placed location back to its routes", () => {
    const map = mapOf([{ id: "r1", a: "Harbour", b: "Mill" }], { Harbour: { world: "w1", at: { x: 3, y: 4 } } });
    const props = draw({ map, placed: "hand" });
    click(button("Let the routes place it"));
    expect((props.onChange as ReturnType<typeof vi.fn>).mock.calls[0]![0].places.Harbour.at).toBeUndefined();
  });
});

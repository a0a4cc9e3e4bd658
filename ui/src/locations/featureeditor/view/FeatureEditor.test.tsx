// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { clearPainters, registerPainter } from "../../pictures/compose";
import type { FeatureEditorProps, FeatureEditorResult } from "../../map/view";
import { FeatureEditor } from "./FeatureEditor";

const picture = { src: "data:image/webp;base64,AAAA", frame: { span: 672, ox: 400, oy: 300, x: 10, y: 20, w: 300, h: 200 } };
const own = vi.fn();
vi.mock("../../pictures/cache", async (original) => ({
  ...(await original<object>()),
  pictureFor: async () => picture,
  ownPicture: (file: Blob) => own(file),
}));

const t = testRoot();

beforeEach(() => {
  for (const kind of ["peak", "river"]) registerPainter(kind, { draw: () => "<circle/>" });
  URL.createObjectURL = () => "blob:preview";
  URL.revokeObjectURL = () => undefined;
});
afterEach(() => clearPainters());

const peak = { v: 1 as const, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: 90, turn: 100, tilt: 40 };

function open(over: Partial<FeatureEditorProps> = {}) {
  const done = vi.fn<(r: FeatureEditorResult) => void>();
  act(() =>
    t.root.render(
      <FeatureEditor
        from="Harbour"
        to="Mill"
        feature={{ id: "wf-1", look: peak, at: 0.3, past: "pass", passM: null, heldHours: 2 }}
        routeKm={60}
        mode="foot"
        space={false}
        chapters={["One", "Two", "Three"]}
        onCancel={() => undefined}
        onDone={done}
        {...over}
      />,
    ),
  );
  return done;
}

const editor = () => document.querySelector(".wf-editor")!;
const button = (text: string) => [...editor().querySelectorAll("button")].find((b) => b.textContent === text)!;
const click = (el: Element) => act(() => (el as HTMLElement).click());
const pick = (label: string, value: string) =>
  act(() => {
    const select = editor().querySelector<HTMLSelectElement>(`select[aria-label="${label}"]`)!;
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value")!.set!.call(select, value);
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });

describe("the feature editor", () => {
  it("hands back an edited feature with its picture, passage, hours and chapters, warning of a width over the route's", async () => {
    const done = open();
    expect(editor().textContent).toContain("Wider than its route (60 km): the map will draw it smaller than it is.");
    expect(button("A pass").getAttribute("aria-pressed")).toBe("true");
    // A pass at 0.6 of the peak's 3,000 m on foot, and the writer's two hours held up.
    const facts = [...editor().querySelectorAll(".wf-fact")].map((p) => p.textContent);
    expect(facts).toEqual([
      "The pass climbs 1,800 m: 3 hours more on foot (an hour for every 600 m).",
      "Plus 2 hours held up (your note).",
      "In all: 5 hours more.",
    ]);
    pick("From", "2");
    pick("Until", "0");
    expect(editor().textContent).toContain("Only in these chapters");
    await act(async () => button("Done").click());
    expect(done).toHaveBeenCalledWith({
      id: "wf-1",
      look: peak,
      snap: picture.src,
      frame: picture.frame,
      at: 0.3,
      past: "pass",
      passM: null,
      heldHours: 2,
      when: { from: 0, to: 0 },
    });
  });

  it("keeps the view when another kind is picked and takes that kind's first passage", async () => {
    const done = open();
    click([...editor().querySelectorAll(".wf-shelves button")].find((b) => b.textContent === "Water")!);
    click(editor().querySelector('[data-kind="river"]')!);
    expect(button("A bridge").getAttribute("aria-pressed")).toBe("true");
    await act(async () => button("Done").click());
    expect(done.mock.calls[0]![0].look).toMatchObject({ kind: "river", turn: 100, tilt: 40, widthKm: null });
    expect(done.mock.calls[0]![0].past).toBe("bridge");
  });

  it.each([
    [new Error("Choose a picture under 20 MB."), "Choose a picture under 20 MB."],
    [new Error(""), "That picture could not be added."],
  ])("shows why an own picture was refused", async (error, text) => {
    own.mockRejectedValueOnce(error);
    open();
    const input = editor().querySelector<HTMLInputElement>('input[type="file"]')!;
    Object.defineProperty(input, "files", { value: [new File(["x"], "a.png", { type: "image/png" })], configurable: true });
    await act(async () => input.dispatchEvent(new Event("change", { bubbles: true })));
    expect(editor().querySelector(".wf-warn")?.textContent).toBe(text);
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { getSettings, resetSettings, updateSettings } from "../../../settings";
import { StemSheetDownload } from "./StemSheetDownload";
import { StemStylePicker, applyDescription, type StemStyle } from "./StemStylePicker";

vi.mock("../../../bridge", async (original) => ({
  ...(await original<typeof import("../../../bridge")>()),
  hostWriteJson: () => Promise.resolve(),
}));

const t = testRoot();
afterEach(() => resetSettings());
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));

function open(look: StemStyle, onChange = vi.fn()) {
  // A fresh picker each time, so the swatch opens it rather than closing it.
  act(() => t.root.render(<></>));
  act(() => t.root.render(<StemStylePicker look={look} onChange={onChange} />));
  click(document.querySelector(".qm-stylepicker-swatch")!);
  return onChange;
}

describe("the stem style picker", () => {
  it("names the look on its swatch", () => {
    act(() => t.root.render(<StemStylePicker look={{ color: "strip:#dd5e3f", font: "courier" }} onChange={() => {}} />));
    expect(document.querySelector(".qm-stylepicker-swatch")?.getAttribute("title")).toBe(
      "Style: Accent strip, Courier Prime. Click to change colour and font.",
    );
  });

  it("saves a strip look in a slot in the form every reader knows, outlines it while it is the look, and applies it", () => {
    open({ color: "strip:#dd5e3f", font: "courier" });
    click(document.querySelector('[aria-label="Save this stem\'s colour and font here"]')!);
    expect(getSettings().appearance.stemPresets[0]).toEqual({ font: "courier", color: "accent:#dd5e3f" });
    expect(document.querySelectorAll(".qm-stylepicker-slotwrap.is-on")).toHaveLength(1);

    updateSettings((s) => ({
      ...s,
      appearance: { ...s.appearance, stemPresets: [{ font: "bebas", color: "blueprint" }, null, null, null, null, null] },
    }));
    const onChange = open({ color: "fill:#f4f0e4", font: "typewriter" });
    expect(document.querySelectorAll(".qm-stylepicker-slotwrap.is-on")).toHaveLength(0);
    click(document.querySelector(".qm-stylepicker-slotwrap .qm-stylepicker-slot")!);
    expect(onChange).toHaveBeenCalledWith({ color: "blueprint", font: "bebas" });
  });

  it.each([
    [12, [], "all 12 stems in this project"],
    [3, ["dialogue"], "all 3 dialogue stems"],
    [5, ["dialogue", "action", "idea"], "all 5 dialogue, action and idea stems"],
  ] as const)("describes %i stems of %j", (count, forms, text) => {
    expect(applyDescription(count, forms)).toBe(text);
  });
});

describe("the sheet download", () => {
  it("asks for the line first when there is none", () => {
    act(() => t.root.render(<StemSheetDownload text="  " color={null} font="courier" />));
    const b = document.querySelector<HTMLButtonElement>(".qm-stemsheet-download")!;
    expect([b.disabled, b.title]).toEqual([true, "Write the line first"]);
  });
});

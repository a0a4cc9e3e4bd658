// @vitest-environment jsdom
import { act, useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { WRITING_DEFAULTS, type WritingSettings } from "../../../settings";
import { WritingSettingsForm } from "./WritingSettingsForm";

const t = testRoot();

const defaults = (): WritingSettings => ({ ...WRITING_DEFAULTS, lineChecksOff: [], lineIgnore: [] });

function type(input: HTMLInputElement, text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

// The form in a page that keeps what it is handed, as the settings store does.
function Kept({ onChange, start }: { onChange: (w: WritingSettings) => void; start: WritingSettings }) {
  const [w, setW] = useState(start);
  return (
    <WritingSettingsForm
      settings={w}
      tone="light"
      onChange={(next) => {
        onChange(next);
        setW(next);
      }}
    />
  );
}

function draw(start = defaults()) {
  const onChange = vi.fn<(w: WritingSettings) => void>();
  act(() => t.root.render(<Kept onChange={onChange} start={start} />));
  const field = (label: string) => t.host.querySelector<HTMLInputElement>(`input[aria-label="${label}"]`)!;
  return { onChange, field };
}

describe("the form's number fields", () => {
  it.each([
    ["a size inside the range is stored while typing", "18", "blur", [18], "18"],
    ["a size above the range waits, then is stored clamped on leaving", "30", "blur", [20], "20"],
    ["Enter settles the field like leaving it", "9", "enter", [12], "12"],
    ["a fraction inside the range is stored rounded", "16.6", "blur", [17], "17"],
    ["an empty entry is dropped and the stored value comes back", "", "blur", [], "15"],
  ])("%s", (_name, text, how, stored, shown) => {
    const { onChange, field } = draw();
    const input = field("Body font size (px)");
    act(() => input.focus());
    type(input, text);
    act(() => {
      if (how === "blur") input.blur();
      else input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
    });
    expect(onChange.mock.calls.map(([w]) => w.bodySize)).toEqual(stored);
    expect(input.value).toBe(shown);
  });
});

describe("the placeholder trigger", () => {
  it("a custom trigger shows its field, its warning and the advice", () => {
    const { field } = draw({ ...defaults(), gapTrigger: "custom", gapCustom: "" });
    type(field("Your trigger"), "Z");
    const status = t.host.querySelector('[role="status"]')!;
    expect(status.textContent).toBe("A single character will misfire constantly. Use at least two.");
    type(field("Your trigger"), "ZZZ");
    expect(status.textContent).toBe("Currently ZZZ. Fires the moment the last character lands.");
    expect(t.host.textContent).toContain("Repeated characters (XXXX, ###) are safest");
  });

  it("only the fonts are offered for a project's own", () => {
    act(() => t.root.render(<WritingSettingsForm settings={defaults()} tone="dark" fontsOnly onChange={() => {}} />));
    const labels = [...t.host.querySelectorAll(".qm-wsf-label > span:first-child")].map((e) => e.textContent);
    expect(labels).toEqual(["Body font", "H1 font", "H2 font", "Line height"]);
  });
});

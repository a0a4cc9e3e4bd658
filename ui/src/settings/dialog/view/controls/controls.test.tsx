// @vitest-environment jsdom
import { act, useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { NumberField } from "./NumberField";
import { ARMED_MS, TwoStepButton } from "./TwoStepButton";

const t = testRoot();

function type(input: HTMLInputElement, text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

// The field in a page that keeps what it commits, as the settings do.
function Kept({ onChange }: { onChange: (n: number) => void }) {
  const [value, setValue] = useState(40);
  return (
    <NumberField
      label="Long sentences"
      value={value}
      min={15}
      max={120}
      onChange={(n) => {
        onChange(n);
        setValue(n);
      }}
    />
  );
}

describe("NumberField", () => {
  it.each([
    ["a number in range commits while typing", "60", "blur", [60], "60"],
    ["a number out of range waits, then commits clamped on leaving", "1500", "blur", [120], "120"],
    ["Enter commits like leaving", "3", "enter", [15], "15"],
    ["an empty entry is dropped and the value comes back", "", "blur", [], "40"],
    ["a fraction is rounded", "52.4", "blur", [52], "52"],
  ])("%s", (_, text, how, commits, shown) => {
    const onChange = vi.fn();
    act(() => t.root.render(<Kept onChange={onChange} />));
    const input = t.host.querySelector("input")!;
    act(() => input.focus());
    type(input, text);
    act(() => {
      if (how === "enter") input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
      else input.blur();
    });
    expect(onChange.mock.calls.map((c) => c[0] as number)).toEqual(commits);
    expect(input.value).toBe(shown);
  });
});

describe("TwoStepButton", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function button() {
    return t.host.querySelector("button")!;
  }

  it("fires on the second click only", () => {
    const onConfirm = vi.fn();
    act(() => t.root.render(<TwoStepButton label="Reset all settings" armedLabel="Click again to reset" onConfirm={onConfirm} />));
    act(() => button().click());
    expect(button().textContent).toBe("Click again to reset");
    expect(button().className).toContain("armed");
    expect(onConfirm).not.toHaveBeenCalled();
    act(() => button().click());
    expect(onConfirm).toHaveBeenCalledTimes(1);
    expect(button().textContent).toBe("Reset all settings");
  });

  it("falls back after four seconds, so a later click only arms it again", () => {
    const onConfirm = vi.fn();
    act(() => t.root.render(<TwoStepButton label="Reset all settings" armedLabel="Click again to reset" onConfirm={onConfirm} />));
    act(() => button().click());
    act(() => vi.advanceTimersByTime(ARMED_MS - 1));
    expect(button().textContent).toBe("Click again to reset");
    act(() => vi.advanceTimersByTime(1));
    expect(button().textContent).toBe("Reset all settings");
    act(() => button().click());
    expect(onConfirm).not.toHaveBeenCalled();
  });
});

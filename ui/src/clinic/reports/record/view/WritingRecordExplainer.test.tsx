// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { WritingRecordExplainer } from "./WritingRecordExplainer";

const t = testRoot();
const button = (label: string) => [...document.querySelectorAll("button")].find((b) => b.textContent === label)!;

describe("the explainer", () => {
  it.each<[string, boolean]>([
    ["Got it", false],
    ["Exit demo", false],
    ["Turn it on", true],
  ])("%s closes it, ticking the option only when asked", (label, ticks) => {
    const onClose = vi.fn();
    const onTurnOn = vi.fn();
    act(() => t.root.render(<WritingRecordExplainer onClose={onClose} onTurnOn={onTurnOn} />));
    expect(document.body.textContent).toContain("Never your actual text, and never per-character timing");
    expect(document.body.textContent).toContain("Example data");
    act(() => button(label).click());
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onTurnOn).toHaveBeenCalledTimes(ticks ? 1 : 0);
  });
});

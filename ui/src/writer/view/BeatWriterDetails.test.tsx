// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { getSettings, updateSettings } from "../../settings";
import { BeatWriter } from "./BeatWriter";

// The settings file is the desktop's; here the write only has to be answered.
vi.mock("../../bridge", async (original) => ({
  ...(await original<typeof import("../../bridge")>()),
  hostWriteJson: () => Promise.resolve(),
}));

const t = testRoot(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  updateSettings((s) => ({ ...s, writing: { ...s.writing, headerExpanded: true } }));
});

describe("the Beat Writer's Details / Less", () => {
  it("folds the scene details away and keeps the choice for the next card", () => {
    const open = () =>
      act(() =>
        t.root.render(
          <BeatWriter key={Math.random()} request={{ note: "", onNoteChange: () => {}, chars: ["Mara"] }} onClose={() => {}} />,
        ),
      );
    open();
    expect(t.host.querySelector(".sd-header")).not.toBeNull();
    act(() => t.host.querySelector<HTMLButtonElement>(".bw-details-toggle")?.click());
    expect(t.host.querySelector(".sd-header")).toBeNull();
    expect(getSettings().writing.headerExpanded).toBe(false);
    open();
    expect(t.host.querySelector(".bw-details-toggle")?.textContent).toBe("Details");
  });
});

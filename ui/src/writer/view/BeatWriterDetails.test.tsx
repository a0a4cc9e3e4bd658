// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { getSettings, updateSettings } from "../../settings";
import type { BeatWriterRequest } from "../model";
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

/** Every tool's label, in the row or under More tools. */
function toolLabels(): string[] {
  const row = [...t.host.querySelectorAll(".bw-toolbar > button")].map((b) => b.textContent ?? "");
  act(() => t.host.querySelector<HTMLButtonElement>(".bw-more-tools > button")?.click());
  const more = [...t.host.querySelectorAll(".bw-more-item")].map((b) => b.textContent ?? "");
  return [...row, ...more];
}

describe("the Beat Writer's Spotlight tool", () => {
  it.each<[string, Partial<BeatWriterRequest>, string | null, boolean]>([
    ["a novel's beat has the Spotlight menu", { beatStyle: "book", chars: ["Mara"] }, "Spotlight", false],
    ["a screenplay's beat with characters offers Highlight characters", { beatStyle: "script", chars: ["Mara"] }, null, true],
    ["a research beat with characters offers Highlight characters", { cardMode: "research", chars: ["Mara"] }, null, true],
    ["a screenplay's beat without characters offers neither", { beatStyle: "script", chars: [] }, null, false],
  ])("%s", (_name, request, spotlight, charhi) => {
    act(() => t.root.render(<BeatWriter request={{ note: "", onNoteChange: () => {}, ...request }} onClose={() => {}} />));
    const labels = toolLabels();
    expect(labels.some((l) => l.startsWith("Spotlight"))).toBe(spotlight !== null);
    expect(labels.includes("Highlight characters")).toBe(charhi);
  });

  it("turns the Characters view on and off", () => {
    act(() =>
      t.root.render(
        <BeatWriter
          request={{ note: "<p>Mara ran.</p>", onNoteChange: () => {}, beatStyle: "script", chars: ["Mara"] }}
          onClose={() => {}}
        />,
      ),
    );
    const find = () =>
      [...t.host.querySelectorAll<HTMLButtonElement>(".bw-toolbar > button, .bw-more-item")].find(
        (b) => b.textContent === "Highlight characters",
      );
    const press = () => {
      if (!find()) act(() => t.host.querySelector<HTMLButtonElement>(".bw-more-tools > button")?.click());
      act(() => find()?.click());
    };
    press();
    expect(find()?.className).toMatch(/bw-tool-on/);
    press();
    expect(find()?.className ?? "").not.toMatch(/bw-tool-on/);
  });
});

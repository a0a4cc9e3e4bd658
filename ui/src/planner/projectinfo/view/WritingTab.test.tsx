// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { WritingTab } from "./WritingTab";

const t = testRoot();
const button = (label: string) => [...document.querySelectorAll("button")].find((b) => b.textContent === label);

describe("Project Info's Schedule rows", () => {
  it("open the Schedule's settings and Today, and no longer call the Schedule missing", () => {
    const schedule = { openSettings: vi.fn(), openToday: vi.fn() };
    act(() => t.root.render(<WritingTab books={[]} boards={[]} onEdit={() => {}} schedule={schedule} />));
    expect(t.host.textContent).toContain("Shared by all your books.");
    expect(t.host.textContent).not.toContain("The Schedule is not available");
    act(() => button("Schedule settings")!.click());
    act(() => button("Open Today")!.click());
    expect([schedule.openSettings.mock.calls.length, schedule.openToday.mock.calls.length]).toEqual([1, 1]);
  });
});

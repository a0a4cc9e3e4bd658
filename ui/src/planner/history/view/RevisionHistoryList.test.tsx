// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import type { RevisionSnapshot } from "../model/revisions";
import { RevisionHistoryList } from "./RevisionHistoryList";
import { testRoot } from "../../../kit/testing/testRoot";

const rev = (ts: number, label: string): RevisionSnapshot => ({
  ts,
  label,
  slotIds: [],
  slotUids: [],
  titles: [],
  notes: [],
  statuses: [],
  slotColors: [],
  slotChars: [],
  slotLocations: [],
  slotChapterTags: [],
  actMarkers: [],
  guideCurve: null,
  chapterOrder: [],
});

const t = testRoot();

describe("RevisionHistoryList", () => {
  it("says so when there is no history", () => {
    act(() => t.root.render(<RevisionHistoryList entries={[]} onRestore={vi.fn()} onClose={vi.fn()} />));
    expect(t.host.textContent).toContain("No history yet. Your edits are saved automatically.");
  });

  it("lists newest first with their ages, and restores the one chosen", () => {
    const onRestore = vi.fn();
    const now = 10_000_000;
    const older = rev(now - 5 * 60_000, "Edited title");
    const newer = rev(now - 10_000, "Moved stack");
    act(() => t.root.render(<RevisionHistoryList entries={[older, newer]} onRestore={onRestore} onClose={vi.fn()} now={now} />));
    const rows = [...t.host.querySelectorAll(".qm-history-row")].map((r) => [
      r.querySelector(".qm-history-label")?.textContent,
      r.querySelector(".qm-history-age")?.textContent,
    ]);
    expect(rows).toEqual([
      ["Moved stack", "Just now"],
      ["Edited title", "5m ago"],
    ]);
    act(() => (t.host.querySelectorAll(".qm-history-restore")[1] as HTMLElement).click());
    expect(onRestore).toHaveBeenCalledWith(older);
  });

  it.each<[string, () => void]>([
    ["Escape", () => document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }))],
    ["a press outside", () => document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))],
  ])("%s closes it", (_name, fire) => {
    const onClose = vi.fn();
    act(() => t.root.render(<RevisionHistoryList entries={[]} onRestore={vi.fn()} onClose={onClose} />));
    act(fire);
    expect(onClose).toHaveBeenCalledOnce();
  });
});

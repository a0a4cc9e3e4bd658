// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { ExportDialog } from "./ExportDialog";

const t = testRoot();

function draw(boardCount: number, desktop: boolean) {
  const props = {
    boardName: "Salt",
    boardCount,
    desktop,
    onExport: vi.fn(),
    onStoryBible: vi.fn(),
    onCompile: vi.fn(),
    onScrivener: vi.fn(),
    onClose: vi.fn(),
  };
  act(() => t.root.render(<ExportDialog {...props} />));
  return props;
}

const rows = () => [...document.querySelectorAll<HTMLButtonElement>(".qm-export-row")];
const row = (format: string) => document.querySelector<HTMLButtonElement>(`[data-format="${format}"]`)!;

describe("the Export dialog", () => {
  it.each([
    ["one board on the desktop", 1, true, "Salt: choose a format", 0, true],
    ["several boards: all of them by default, single-board formats dimmed", 3, true, "All boards: choose a format", 6, true],
    ["a browser has no Scrivener row", 1, false, "Salt: choose a format", 0, false],
  ])("%s", (_name, boards, desktop, subtitle, dimmed, scrivener) => {
    draw(boards, desktop);
    expect(document.querySelector(".qm-modal-subtitle")?.textContent).toBe(subtitle);
    expect(rows().filter((r) => r.classList.contains("is-dimmed"))).toHaveLength(dimmed);
    expect(row("scrivener") !== null).toBe(scrivener);
  });

  it("exports the active board alone once the switch says so", () => {
    const props = draw(2, true);
    act(() => row("opml").click());
    expect(props.onExport).toHaveBeenLastCalledWith("opml", true);
    const active = [...document.querySelectorAll<HTMLButtonElement>('[role="radio"]')].find((b) => b.textContent === "Active board")!;
    act(() => active.click());
    expect(document.querySelector(".qm-modal-subtitle")?.textContent).toBe("Salt: choose a format");
    act(() => row("opml").click());
    expect(props.onExport).toHaveBeenLastCalledWith("opml", false);
  });

  it("leads on to the Compile dialog", () => {
    const props = draw(1, false);
    act(() => row("compile").click());
    expect(props.onCompile).toHaveBeenCalledTimes(1);
  });
});

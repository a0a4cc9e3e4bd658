// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { SPECIAL_SUMMARIES } from "../../model/readBoardIntoPage";
import type { StackViewerEntry } from "../model/stackEntries";
import { StackViewer, type StackViewerProps } from "./StackViewer";
import { testRoot } from "../../../kit/testing/testRoot";

const blank = SPECIAL_SUMMARIES.get(-1)!;
const entry = (stackIndex: number, title: string): StackViewerEntry => ({
  tech: { ...blank, uid: `u${stackIndex}` },
  isPrimary: stackIndex < 0,
  stackIndex,
  cardMode: "writing",
  title,
  note: null,
  synopsis: null,
  status: null,
  colorLabel: null,
});

const t = testRoot();

function render(over: Partial<StackViewerProps> = {}) {
  const props: StackViewerProps = {
    slotIndex: 0,
    entries: [entry(-1, "Own"), entry(0, "Second")],
    slotChars: ["Ann", "Bo"],
    slotPovChar: null,
    purpose: null,
    slotMotivations: null,
    chapterTag: "A",
    stackChars: [null],
    stackPovChars: [null],
    stackChapterTags: [null],
    stackChapterExclude: [true],
    style: "book",
    sceneLabel: (_s, j) => (j === null ? "01" : `01.${j + 1}`),
    chapterLabel: null,
    slotTitle: "Own",
    allChars: [],
    chapterNames: ["A"],
    usedChapterNames: new Set(["A"]),
    colorOf: () => "#1d3866",
    onTitleChange: vi.fn(),
    onSynopsisChange: vi.fn(),
    onSetStatus: vi.fn(),
    onRemove: vi.fn(),
    onDuplicate: vi.fn(),
    onReorder: vi.fn(),
    onCharsChange: vi.fn(),
    onStackCharsChange: vi.fn(),
    onSlotPovCharChange: vi.fn(),
    onStackPovCharChange: vi.fn(),
    onChapterTagChange: vi.fn(),
    onPurposeChange: vi.fn(),
    onOpenBeatWriter: vi.fn(),
    onShowInTrack: vi.fn(),
    onClose: vi.fn(),
    ...over,
  };
  act(() => t.root.render(<StackViewer {...props} />));
  return props;
}

const byText = (text: string) =>
  [...t.host.querySelectorAll("button, span, div")].find((el) => el.textContent === text) as HTMLElement | undefined;
const key = (k: string) => act(() => void document.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));

describe("StackViewer", () => {
  it("deleting the only stacked card closes the viewer", () => {
    const p = render();
    act(() => (t.host.querySelector('[aria-label="Delete from track"]') as HTMLElement).click());
    expect(p.onRemove).toHaveBeenCalledWith(0);
    expect(p.onClose).toHaveBeenCalledOnce();
  });

  it("a stacked card excluded from chapters shows no chip although the slot has a chapter", () => {
    render({ onExcludeChange: vi.fn() });
    expect(t.host.querySelectorAll(".qm-sv-chip")).toHaveLength(1);
    expect(byText("Not in Manuscript")).toBeDefined();
  });

  it("Escape while the Scene Purpose dialog is open closes the dialog only", () => {
    const p = render();
    act(() => byText("Motivations")!.click());
    expect(t.host.querySelector(".qm-sv-purpose")).not.toBeNull();
    key("Escape");
    expect(t.host.querySelector(".qm-sv-purpose")).toBeNull();
    expect(p.onClose).not.toHaveBeenCalled();
    key("Escape");
    expect(p.onClose).toHaveBeenCalledOnce();
  });

  it.each<[string, string | null, string, string | null]>([
    ["right-clicking another chip makes it the POV", null, "Bo", "Bo"],
    ["right-clicking the POV chip clears the POV", "Ann", "POV: Ann", null],
  ])("%s", (_name, pov, chip, expected) => {
    const p = render({ slotPovChar: pov });
    const el = [...t.host.querySelectorAll(".qm-sv-charchip")].find((c) => c.firstChild?.textContent === chip) as HTMLElement;
    act(() => void el.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true })));
    expect(p.onSlotPovCharChange).toHaveBeenCalledWith(expected);
  });
});

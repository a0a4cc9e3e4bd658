// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../../../planner/model";
import { beatIdSpan } from "../../model/finalizeNoteHtml";
import { ManuscriptView } from "./ManuscriptView";
import type { ManuscriptViewProps } from "./manuscriptProps";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

function board(extra: Partial<Board> = {}): Board {
  return {
    id: "b",
    name: "Novel",
    slotIds: [-1, -1, -1],
    notes: ["Line one\nLine two", `${beatIdSpan("beat-b")}<p>The red door</p>`, "<p>red sky, red sea</p>"],
    titles: ["Opening", "Door", null],
    slotChapterTags: ["One", "One", "Two"],
    chapterOrder: ["One", "Two"],
    ...extra,
  };
}

function mount(props: Partial<ManuscriptViewProps> & { board: Board }) {
  const onNoteChange = vi.fn();
  const onClose = vi.fn();
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(<ManuscriptView onNoteChange={onNoteChange} onClose={onClose} {...props} />));
  return { onNoteChange, onClose };
}

function button(text: string): HTMLButtonElement {
  const b = [...host.querySelectorAll("button")].find((x) => x.textContent?.trim() === text);
  if (!b) throw new Error(`no button ${text}`);
  return b as HTMLButtonElement;
}

function beatEl(key: string): HTMLElement {
  return host.querySelector(`[data-beat-key="${key}"]`) as HTMLElement;
}

beforeEach(() => {
  localStorage.clear();
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
  vi.useRealTimers();
});

describe("ManuscriptView", () => {
  it("shows the chapters in order with each beat's text, and closing writes every note in its stored form", () => {
    const { onNoteChange, onClose } = mount({ board: board() });
    expect([...host.querySelectorAll(".qm-ms-chapter-name")].map((h) => h.textContent)).toEqual(["One", "Two"]);
    expect(beatEl("0:-1").innerHTML).toBe("<p>Line one</p><p>Line two</p>");
    expect(host.querySelector(".qm-ms-counts")?.textContent).toBe("2 chapters · 3 beats");

    act(() => button("Planner").click());
    expect(onClose).toHaveBeenCalledTimes(1);
    const written = new Map(onNoteChange.mock.calls.map(([slot, , html]) => [slot, html as string]));
    expect(written.get(0)).toMatch(/^<span data-beat-id="[^"]+" style="display:none"><\/span><p>Line one<\/p><p>Line two<\/p>$/);
    expect(written.has(1)).toBe(false);
    expect(written.get(2)).toMatch(/^<span data-beat-id=.*<p>red sky, red sea<\/p>$/);
  });

  it("commits each edited beat 800 ms after its own last input", () => {
    vi.useFakeTimers();
    const { onNoteChange } = mount({ board: board() });
    act(() => button("Edit").click());
    expect(beatEl("1:-1").getAttribute("contenteditable")).toBe("true");

    act(() => {
      beatEl("1:-1").innerHTML = "<p>The blue door</p>";
      beatEl("1:-1").dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => vi.advanceTimersByTime(500));
    act(() => {
      beatEl("2:-1").innerHTML = "<p>grey sky</p>";
      beatEl("2:-1").dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => vi.advanceTimersByTime(300));
    expect(onNoteChange.mock.calls.map(([slot]) => slot)).toEqual([1]);
    expect(onNoteChange.mock.calls[0][2]).toBe(`${beatIdSpan("beat-b")}<p>The blue door</p>`);
    act(() => vi.advanceTimersByTime(500));
    expect(onNoteChange.mock.calls.map(([slot]) => slot)).toEqual([1, 2]);
  });

  it("finds across beats and steps through the matches", () => {
    mount({ board: board() });
    act(() => button("Find").click());
    const input = host.querySelector('input[aria-label="Find"]') as HTMLInputElement;
    const type = (value: string) => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      set.call(input, value);
      input.dispatchEvent(new Event("input", { bubbles: true }));
    };
    act(() => type("RED"));
    const count = () => host.querySelector(".qm-ms-find-count")?.textContent;
    const enter = (shiftKey = false) =>
      act(() => void input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", shiftKey, bubbles: true })));
    enter();
    expect(count()).toBe("1 of 3");
    enter();
    enter();
    enter();
    expect(count()).toBe("1 of 3");
    enter(true);
    expect(count()).toBe("3 of 3");
    act(() => type("green"));
    enter();
    expect(count()).toBe("No matches");
  });

  it("shows the target reached in full with a green bar", () => {
    const many = `<p>${"word ".repeat(62000)}</p>`;
    mount({ board: board({ notes: [many, null, null] }), targetWordCount: 50000 });
    expect(host.querySelector(".qm-ms-words")?.textContent).toBe("62,000 / 50,000 words · 100%");
    expect(host.querySelector(".qm-ms-bar")?.classList.contains("is-done")).toBe(true);
  });

  it.each<[string, Partial<Board>, Partial<ManuscriptViewProps>, string]>([
    ["no chapters", { slotChapterTags: [null, null, null], chapterOrder: [] }, {}, "There are no chapters here yet."],
    [
      "no chapters on a screenplay board",
      { slotChapterTags: [null, null, null], chapterOrder: [], writingStyle: "script" },
      {},
      "Nothing is written yet.",
    ],
    [
      "every beat filtered out",
      {},
      { passesFilter: () => false },
      "No beats found. Add scene notes in Chapters to populate the manuscript.",
    ],
  ])("with %s says so and offers a way back", (_, change, props, text) => {
    const { onClose } = mount({ board: board(change), ...props });
    expect(host.textContent).toContain(text);
    act(() => button("Back").click());
    expect(onClose).toHaveBeenCalled();
  });

  it("remembers the mode chosen", () => {
    mount({ board: board() });
    act(() => button("Edit").click());
    expect(localStorage.getItem("doc-view-mode")).toBe("edit");
  });
});

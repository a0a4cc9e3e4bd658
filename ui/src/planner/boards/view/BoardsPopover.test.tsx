// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { newBoard, type Board } from "../../model";
import { NewBoardChooser, WritingStylePicker } from "../../../clinic/starters/view";
import { BoardsPopover, type BoardsPopoverProps } from "./BoardsPopover";

const t = testRoot();
let n = 0;
const board = (name: string, extra: Partial<Board> = {}): Board => ({ ...newBoard(name, 3, () => `b${++n}`), ...extra }) as Board;

function draw(boards: Board[], extra: Partial<BoardsPopoverProps> = {}) {
  const props: BoardsPopoverProps = {
    boards,
    activeId: boards[0]?.id ?? null,
    anchor: { left: 10, top: 40 },
    chooser: false,
    narration: "not set",
    onSwitch: vi.fn(),
    onRename: vi.fn(),
    onMove: vi.fn(),
    onToggleBackstage: vi.fn(),
    onSettings: vi.fn(),
    onDelete: vi.fn(),
    onAdd: vi.fn(),
    onClose: vi.fn(),
    chooserView: NewBoardChooser,
    stylePicker: WritingStylePicker,
    ...extra,
  };
  act(() => t.root.render(<BoardsPopover {...props} />));
  return props;
}

const texts = (css: string) => [...document.querySelectorAll(css)].map((e) => e.textContent);
const deletes = () => document.querySelectorAll('[aria-label="Delete board"]').length;

describe("the Boards popover", () => {
  it.each([
    ["one novel", [board("Only")], "BOOKS", 0, "Writing a series? Add each book with New Board ▸ New book."],
    ["two screenplays", [board("A", { writingStyle: "script" }), board("B", { writingStyle: "script" })], "SCRIPTS", 2, null],
    ["a novel and a play", [board("A"), board("B", { writingStyle: "play" })], "MANUSCRIPTS", 2, null],
    [
      "only backstage",
      [board("Notes", { backstage: true })],
      "BOOKS",
      0,
      "No books yet. Add one with New Board, or bring a board on stage.",
    ],
  ])("with %s heads the books %s and offers %i delete buttons", (_what, boards, heading, deleteCount, hint) => {
    draw(boards);
    expect(texts(".qm-boards-group > span:first-child")[0]).toBe(heading);
    expect(deletes()).toBe(deleteCount);
    if (hint) expect(texts(".qm-boards-empty")).toContain(hint);
  });

  it("numbers books by kind and lists backstage boards under their own heading without a kicker", () => {
    draw([board("One"), board("Cast", { backstage: true }), board("Two", { writingStyle: "script" })]);
    expect(texts(".qm-boards-kicker")).toEqual(["BOOK 1", "SCRIPT 2"]);
    expect(texts(".qm-boards-group > span:first-child")).toEqual(["MANUSCRIPTS", "BACKSTAGE"]);
    expect(texts(".qm-boards-row.is-backstage .qm-boards-name")).toEqual(["Cast"]);
  });

  it("opens straight on the kind chooser and adds a book named after the count when the name is left empty", () => {
    const props = draw([board("One")], { chooser: true });
    const kind = [...document.querySelectorAll<HTMLButtonElement>(".qm-new-board-kind")].find((b) =>
      b.textContent?.startsWith("New book"),
    )!;
    act(() => kind.click());
    const add = [...document.querySelectorAll<HTMLButtonElement>("button")].find((b) => b.textContent === "Add book")!;
    act(() => add.click());
    expect(props.onAdd).toHaveBeenCalledWith({ name: "Book 2", backstage: false, style: "book" });
  });

  it("shows only pictures already on this computer as covers", () => {
    draw([
      board("Safe", { coverThumb: { src: "data:image/png;base64,AAAA", key: "k", at: 1 } }),
      board("Remote", { coverThumb: { src: "https://example.org/c.png", key: "k", at: 1 } }),
    ]);
    expect([...document.querySelectorAll(".qm-boards-cover img")].map((i) => i.getAttribute("src"))).toEqual([
      "data:image/png;base64,AAAA",
    ]);
    expect(texts(".qm-boards-cover")).toEqual(["", "R"]);
  });
});

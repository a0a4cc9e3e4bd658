// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { newBoard, type Board } from "../../model";
import { projectFacts } from "../model";
import { BookTab } from "./BookTab";

const t = testRoot();
let n = 0;
const board = (name: string): Board => newBoard(name, 3, () => `b${++n}`);

function draw(boards: Board[], hasFile: boolean) {
  const props = {
    title: "The Quay",
    hasFile,
    books: projectFacts(boards, (s) => s).books,
    boards,
    onRenameProject: vi.fn(async () => "A file of that name is already in the folder."),
    onCompileMeta: vi.fn(),
    onRenameBoard: vi.fn(),
  };
  act(() => t.root.render(<BookTab {...props} />));
  return props;
}

const field = (label: string) => document.querySelector<HTMLInputElement>(`input[aria-label="${label}"]`)!;

function typeAndLeave(label: string, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field(label), value);
    field(label).dispatchEvent(new Event("input", { bubbles: true }));
  });
  act(() => field(label).dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
}

describe("the book tab", () => {
  it("keeps the title closed for a project never saved, and says why", () => {
    draw([board("The Quay")], false);
    expect(field("Title").disabled).toBe(true);
    expect(document.body.textContent).toContain("Save the project to a file to name it.");
  });

  it("renames the file when the title is left changed, and shows the rename's message", async () => {
    const props = draw([board("The Quay")], true);
    typeAndLeave("Title", "  The Harbour ");
    await act(async () => {});
    expect(props.onRenameProject).toHaveBeenCalledWith("The Harbour");
    expect(document.querySelector(".qm-info-error")?.textContent).toBe("A file of that name is already in the folder.");
  });

  it.each([
    ["one book", 1],
    ["several books", 2],
  ])("with %s writes the author to %i book(s)", (_what, count) => {
    const boards = [board("One"), board("Two")].slice(0, count);
    const props = draw(boards, true);
    typeAndLeave("Author", "Wren Ash");
    expect(props.onCompileMeta).toHaveBeenCalledWith(
      boards.map((b) => b.id),
      { author: "Wren Ash" },
    );
  });
});

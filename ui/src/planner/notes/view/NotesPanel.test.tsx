// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { defaultSettings } from "../../../settings";
import { PlannerController } from "../../controller";
import { createMemorySession } from "../../controller/memorySession";
import type { Board } from "../../model";
import { testBoard } from "../../view/testBoards";
import { requestNewNote, requestNotesView } from "../notesRequests";
import { NotesPanel } from "./NotesPanel";

const t = testRoot();
// The page stops drawing the panel before its root goes.
const stops: (() => void)[] = [];
afterEach(() => stops.splice(0).forEach((stop) => stop()));

const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const button = (text: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim().startsWith(text))!;
const area = () => document.querySelector<HTMLTextAreaElement>(".qm-notes-text");
const tiles = () => [...document.querySelectorAll(".qm-notes-tile-text")].map((e) => e.textContent);

function typeInto(el: HTMLTextAreaElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function mount(notes: Record<string, unknown>[] = [], other: Record<string, unknown>[] = [], panel: "notes" | "tasks" = "notes") {
  const here = testBoard([{ track: "One", card: "Arrival" }, { card: null }], { id: "here", name: "Here", stickyNotes: notes });
  const there = testBoard([{ card: "Far" }], { id: "there", name: "There", stickyNotes: other });
  const session = createMemorySession({ boards: [here, there], activeBoardId: "here" });
  const controller = new PlannerController({ session });
  const render = () => {
    const board = controller.board() as Board;
    t.root.render(<NotesPanel id={panel} context={{ board, controller, session, settings: defaultSettings() }} onClose={() => {}} />);
  };
  // The page draws the panel again with the active board whenever the session changes.
  const stop = session.subscribe(render);
  stops.push(stop);
  act(render);
  const close = () => {
    stop();
    act(() => t.root.render(null));
  };
  const stored = (id: string) => (session.getState().boards.find((b) => b.id === id)?.stickyNotes ?? []) as Record<string, unknown>[];
  return { stored, close };
}

describe("the Notes panel", () => {
  it.each([
    ["closed without text leaves nothing", "", []],
    ["closed with text stays", "Rain on the quay", ["Rain on the quay"]],
  ])("a new note %s", (_, text, left) => {
    const { stored } = mount();
    click(button("+ New Note"));
    expect(document.activeElement).toBe(area());
    typeInto(area()!, text);
    click(button("Done"));
    expect(stored("here").map((n) => n.text)).toEqual(left);
    expect(tiles()).toEqual(left);
  });

  it("a new note still empty when the panel closes goes with it", () => {
    const { stored, close } = mount();
    click(button("+ New Note"));
    expect(stored("here")).toHaveLength(1);
    close();
    expect(stored("here")).toEqual([]);
  });

  it("keeps an existing note whose text was emptied", () => {
    const { stored } = mount([{ id: "pn-1", text: "Old thought", createdAt: 1 }]);
    click(document.querySelector(".qm-notes-tile-body")!);
    typeInto(area()!, "");
    click(button("Done"));
    expect(stored("here")).toHaveLength(1);
    expect(stored("here")[0].text).toBe("");
  });

  it("edits a note another board stores where it is stored", () => {
    const { stored } = mount([], [{ id: "pn-far", text: "Everywhere", plannerIds: null, stem: "line" }]);
    click(button("Stems"));
    click(document.querySelector(".qm-notes-tile-body")!);
    typeInto(area()!, "Everywhere, twice");
    expect(stored("there").map((n) => n.text)).toEqual(["Everywhere, twice"]);
    expect(stored("here")).toEqual([]);
  });

  it("the Tasks tool opens on the tasks, and a new task asks for a fix", () => {
    const { stored } = mount(
      [
        { id: "pn-n", text: "A note" },
        { id: "pn-t", text: "A task", action: "cut" },
      ],
      [],
      "tasks",
    );
    expect(tiles()).toEqual(["A task"]);
    click(button("+ New Task"));
    typeInto(area()!, "Check the tides");
    click(button("Done"));
    expect(stored("here").find((n) => n.text === "Check the tides")?.action).toBe("fix");
  });

  it("a Quick Note from the menu opens its editor when the panel mounts", () => {
    requestNewNote();
    const { stored } = mount();
    expect(document.activeElement).toBe(area());
    expect(stored("here")).toHaveLength(1);
  });

  it.each([
    ["a character's", { chars: ["Mara"] }],
    ["a location's", { locations: ["Harbour"] }],
  ])("another panel's ask shows %s notes, or opens one note", (_who, ask) => {
    requestNotesView(ask);
    mount([
      { id: "pn-1", text: "About Mara", chars: ["Mara"], locations: ["Harbour"], createdAt: 1 },
      { id: "pn-2", text: "About Tomas", chars: ["Tomas"], createdAt: 2 },
    ]);
    expect(tiles()).toEqual(["About Mara"]);
    act(() => requestNotesView({ noteId: "pn-2" }));
    expect(area()?.value).toBe("About Tomas");
  });

  it("the style picker gives the stems of one type a look, and Undo gives each stem its own look back", () => {
    const stems = [
      { id: "s1", text: "One", stem: "line", plannerIds: null },
      { id: "s2", text: "Two", stem: "line", plannerIds: null, stemColor: "fill:#fce7f3", stemFont: "courier" },
      { id: "s3", text: "Three", stem: "idea", plannerIds: null, stemColor: "blueprint", stemFont: "bebas" },
    ];
    const { stored } = mount(stems);
    const looks = () => stored("here").map((n) => [n.stemColor ?? null, n.stemFont ?? null]);
    click(button("Stems"));
    click(document.querySelector('[aria-label^="Style: "]')!);
    click(document.querySelector('[aria-label="Fill #dbeafe"]')!);
    click(button("By type"));
    click(document.querySelectorAll(".qm-stylepicker-types input")[0]);
    click(button("Apply to all 2 line stems"));
    expect(document.querySelector(".qm-stylepicker-confirm p")?.textContent).toBe(
      "This gives all 2 line stems this colour and font, including any you have styled one by one. Are you sure?",
    );
    click(button("Apply to all 2 line stems"));
    expect(looks()).toEqual([
      ["fill:#dbeafe", "typewriter"],
      ["fill:#dbeafe", "typewriter"],
      ["blueprint", "bebas"],
    ]);
    expect(document.querySelector(".qm-stylepicker-applied")?.textContent).toContain("Applied to all 2 line stems.");
    click(button("Undo"));
    expect(looks()).toEqual([
      [null, null],
      ["fill:#fce7f3", "courier"],
      ["blueprint", "bebas"],
    ]);
  });
});

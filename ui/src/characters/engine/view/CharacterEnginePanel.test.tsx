// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { defaultSettings } from "../../../settings";
import { PlannerController } from "../../../planner/controller/PlannerController";
import { createMemorySession } from "../../../planner/controller/memorySession";
import { testBoard } from "../../../planner/view/testBoards";
import { registerSlotScopeSource, type Board } from "../../../planner/model";
import { pageFilters } from "../../../planner/filters";
import { charactersOf } from "../..";
import { focusCharacter } from "../engineRequests";
import { CharacterEnginePanel } from "./CharacterEnginePanel";
import { UNDO_BAR_MS } from "./UndoBar";

const t = testRoot();
const stops: (() => void)[] = [];
afterEach(() => {
  stops.splice(0).forEach((stop) => stop());
  vi.useRealTimers();
});

const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const buttons = () => [...document.querySelectorAll("button")];
const button = (text: string) => buttons().find((b) => b.textContent?.trim() === text)!;
const row = (name: string) =>
  [...document.querySelectorAll("li[data-character]")].find((li) => li.getAttribute("data-character") === name)!;

function typeInto(el: HTMLInputElement | HTMLTextAreaElement, value: string) {
  const proto = el instanceof HTMLInputElement ? HTMLInputElement.prototype : HTMLTextAreaElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const key = (el: Element, k: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));

/** A page of one board whose cards name the cast, with the panel open. */
function mount(cast: string[] = ["Mara", "Tomas"]) {
  const board = testBoard([{ track: "One", card: "Arrival" }, { card: "The ledger" }, { card: "Crossing" }], {
    id: "A",
    sceneChars: [cast, [cast[0]], null],
  });
  const session = createMemorySession({ boards: [board], activeBoardId: "A" });
  const controller = new PlannerController({ session, pushUndo: () => {}, newId: () => "new-uid" });
  const characters = charactersOf(session);
  const render = () =>
    t.root.render(
      <CharacterEnginePanel
        id="characters"
        context={{ board: controller.board() as Board, controller, session, settings: defaultSettings() }}
        onClose={() => {}}
      />,
    );
  // The page lends the entries' links to every board edit, as the characters' feature record does.
  stops.push(registerSlotScopeSource(characters.scopeSource()), session.subscribe(render), characters.store.subscribe(render));
  act(render);
  return { session, characters, controller };
}

describe("the Character Engine", () => {
  it("adds a character that is new, and nothing for a name already in the cast", () => {
    const page = mount();
    click(button("+ Add Character"));
    const input = document.querySelector<HTMLInputElement>('input[aria-label="Character name"]')!;
    typeInto(input, "  Mara ");
    key(input, "Enter");
    expect(page.characters.records().extraChars).toEqual([]);
    click(button("+ Add Character"));
    const again = document.querySelector<HTMLInputElement>('input[aria-label="Character name"]')!;
    typeInto(again, " Ines ");
    key(again, "Enter");
    expect(page.characters.records().extraChars).toEqual(["Ines"]);
    expect(row("Ines")).toBeTruthy();
  });

  it("ticks a character into the page's filters without selecting it, and clears them from the list", () => {
    mount();
    stops.push(() => pageFilters.clearAll());
    const box = () => row("Tomas").querySelector<HTMLInputElement>(".qm-engine-filterbox")!;
    click(box());
    expect(pageFilters.get().filters.characters).toEqual(["Tomas"]);
    expect([box().checked, box().title]).toEqual([true, "Remove from filter"]);
    expect(document.querySelector(".qm-engine-tabs")).toBeNull();
    click(button("Clear filter"));
    expect(pageFilters.get().filters.characters).toEqual([]);
    expect(box().checked).toBe(false);
    expect(buttons().some((b) => b.textContent === "Clear filter")).toBe(false);
  });

  it("refuses a rename onto another character with its sentence, and follows a rename to the new name", () => {
    const page = mount();
    click(row("Tomas"));
    click(button("Tomas"));
    const field = document.querySelector<HTMLInputElement>('input[aria-label="Character name"]')!;
    typeInto(field, "mara");
    key(field, "Enter");
    expect(document.querySelector('[role="alert"]')?.textContent).toBe("There is already a character called “Mara”. Choose another name.");
    click(button("Tomas"));
    const next = document.querySelector<HTMLInputElement>('input[aria-label="Character name"]')!;
    typeInto(next, "Tomas Vell");
    key(next, "Enter");
    expect(page.characters.allChars()).toContain("Tomas Vell");
    expect(button("Tomas Vell")).toBeTruthy();
  });

  it("removes an entry at once and brings it back from the undo bar until it expires", () => {
    vi.useFakeTimers();
    const page = mount();
    page.characters.updateRecords({
      charFacts: {
        Mara: [
          { id: "f1", category: "skills", text: "Reads tides" },
          { id: "f2", category: "habits", text: "Hums" },
        ],
      },
    });
    act(() => focusCharacter("Mara"));
    click(buttons().find((b) => b.getAttribute("role") === "tab" && b.textContent === "Facts")!);
    click(buttons().find((b) => b.textContent?.includes("Reads tides"))!);
    click(button("Remove"));
    click(button("Confirm delete"));
    expect(page.characters.records().charFacts.Mara.map((e) => e.id)).toEqual(["f2"]);
    expect(document.querySelector(".qm-engine-undo")?.textContent).toContain("Fact removed");
    click(button("Undo"));
    expect(page.characters.records().charFacts.Mara.map((e) => e.id)).toEqual(["f1", "f2"]);
    click(buttons().find((b) => b.textContent?.includes("Hums"))!);
    click(button("Remove"));
    click(button("Confirm delete"));
    act(() => void vi.advanceTimersByTime(UNDO_BAR_MS + 1));
    expect(document.querySelector(".qm-engine-undo")).toBeNull();
  });

  it("asks before removing a character, counting what goes with it", () => {
    const page = mount();
    page.characters.updateRecords({ charProfiles: { Mara: [{ id: "m1", type: "fear", text: "The sea" }] } });
    click(row("Mara"));
    click(button("Remove Character"));
    const dialog = document.querySelector('[role="alertdialog"]')!;
    expect(dialog.textContent).toContain("Remove “Mara”?");
    expect(dialog.textContent).toContain("attached data: 1 motivation entry, notes, photo");
    click(button("Permanently Delete"));
    expect(page.characters.allChars()).toEqual(["Tomas"]);
    expect(button("+ Add Character")).toBeTruthy();
  });

  it("moves a linked scene's date with its entry, and links an entry to a new orphan scene", () => {
    const page = mount();
    page.characters.updateRecords({
      charProfiles: { Mara: [{ id: "m1", type: "what", text: "To leave", sceneRefs: [1], sceneRefUids: ["c1"] }] },
    });
    act(() => focusCharacter("Mara"));
    click(buttons().find((b) => b.textContent?.includes("To leave"))!);
    click(buttons().find((b) => b.title === "Add a date, or the age they were")!);
    click(button("1 week ago"));
    const entry = () => page.characters.records().charProfiles.Mara[0];
    const dated = entry().date;
    expect(dated).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    expect((page.controller.board()!.slotDateValues as unknown[])[1]).toBe(dated);

    click(button("+ New Orphan Scene"));
    const board = page.controller.board()!;
    const slot = (board.titles as unknown[]).indexOf("Mara: To leave");
    const ledger = (board.titles as unknown[]).indexOf("The ledger");
    // The link to the ledger follows its card wherever the new slot put it.
    expect(entry().sceneRefs).toEqual([ledger, slot]);
    expect(entry().sceneRefUids).toEqual(["c1", "new-uid"]);
    expect((board.sceneChars as unknown[][])[slot]).toEqual(["Mara"]);
  });

  it("lists a linked scene by the card its uid names, even when the stored slot is behind", () => {
    const page = mount();
    page.characters.updateRecords({
      charProfiles: { Mara: [{ id: "m1", type: "what", text: "To leave", sceneRefs: [0], sceneRefUids: ["c1"] }] },
    });
    act(() => focusCharacter("Mara"));
    click(buttons().find((b) => b.textContent?.includes("To leave"))!);
    expect([...document.querySelectorAll(".qm-engine-linktitle")].map((e) => e.textContent)).toEqual(["The ledger"]);
    const offered = [...document.querySelectorAll<HTMLOptionElement>('select[aria-label="Link scene"] option')].map((o) => o.textContent);
    expect(offered).toEqual(["+ Link scene", "Arrival", "Crossing"]);
  });

  it("keeps an entry's text when it is edited to blanks or the edit is abandoned with Escape", () => {
    const page = mount();
    page.characters.updateRecords({ charProfiles: { Mara: [{ id: "m1", type: "what", text: "To leave" }] } });
    act(() => focusCharacter("Mara"));
    click(buttons().find((b) => b.textContent?.includes("To leave"))!);
    const text = () => document.querySelector<HTMLTextAreaElement>('textarea[aria-label="Entry text"]')!;
    typeInto(text(), "   ");
    act(() => void text().dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(text().value).toBe("To leave");
    typeInto(text(), "To stay");
    key(text(), "Escape");
    expect(document.querySelector('textarea[aria-label="Entry text"]')).toBeNull();
    expect(page.characters.records().charProfiles.Mara[0].text).toBe("To leave");
    click(buttons().find((b) => b.textContent?.includes("To leave"))!);
    typeInto(text(), " To stay ");
    act(() => void text().dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(page.characters.records().charProfiles.Mara[0].text).toBe("To stay");
  });

  it("takes only JPEG and PNG photos and says so", async () => {
    mount();
    const input = document.querySelector<HTMLInputElement>('input[data-photo-input="Mara"]')!;
    const gif = new File(["GIF89a"], "mara.gif", { type: "image/gif" });
    Object.defineProperty(input, "files", { value: [gif], configurable: true });
    await act(async () => void input.dispatchEvent(new Event("change", { bubbles: true })));
    expect(document.querySelector('[role="alertdialog"]')?.textContent).toContain("Only JPG and PNG files are allowed.");
    expect(document.querySelector("img")).toBeNull();
  });

  it("shows a name that looks like markup as its characters, with no element made from it", () => {
    const hostile = "<img src=x onerror=alert(1)>";
    mount([hostile, "Tomas"]);
    expect(document.querySelector("img")).toBeNull();
    expect(row(hostile).querySelector(".qm-engine-rowname")?.textContent).toBe(hostile);
    click(row(hostile));
    expect(button(hostile)).toBeTruthy();
    expect(document.querySelector("img")).toBeNull();
  });
});

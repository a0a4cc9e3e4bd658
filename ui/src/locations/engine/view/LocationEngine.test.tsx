// @vitest-environment jsdom
import { act, useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { Board } from "../../../planner/model";
import { newLocationProfile, type LocationProfile } from "../../model";
import type { LocationEngineProps } from "./engineProps";
import { ENTRY_UNDO_MS, LocationEngine } from "./LocationEngine";

const t = testRoot();
afterEach(() => vi.useRealTimers());

const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const button = (text: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === text)!;
const key = (el: Element, k: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
function typeInto(el: HTMLInputElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const board: Board = { id: "A", name: "Draft", slotIds: [-1, -1], titles: ["Arrival", null], slotLocations: ["Harbour", "Mill"] };

/** The engine over profiles it keeps itself, as the page would; `calls` records what it asked of the page. */
function mount(over: Partial<LocationEngineProps> = {}) {
  const calls = { rename: vi.fn(), toggle: vi.fn(), profiles: {} as Record<string, LocationProfile> };
  function Host() {
    const [profiles, setProfiles] = useState<Record<string, LocationProfile>>({ Harbour: newLocationProfile() });
    calls.profiles = profiles;
    const props: LocationEngineProps = {
      panelState: "full",
      locations: ["Harbour", "Mill"],
      profiles,
      board,
      otherBoards: [{ id: "B", name: "Sequel", locations: ["Harbour", "Harbour"] }],
      filter: null,
      notes: [],
      photoCards: {},
      focus: { name: "Harbour", id: 1 },
      pinned: () => false,
      photoFromFile: () => Promise.resolve("data:image/webp;base64,AAAA"),
      photosFromFiles: () => Promise.resolve([]),
      onProfile: (name, edit) => setProfiles((all) => ({ ...all, [name]: edit(all[name] ?? newLocationProfile()) })),
      onPanelState: () => {},
      onToggleFilter: calls.toggle,
      onAdd: () => {},
      onRename: (old, next) => {
        calls.rename(old, next);
        return next.toLowerCase() === "mill" ? "Mill" : null;
      },
      onRemove: () => {},
      onOrphanScene: () => null,
      onOpenScene: () => {},
      onShowPhotoCard: () => {},
      onRemoveCardPhoto: () => {},
      onAddNote: () => {},
      onOpenNote: () => {},
      onViewNotes: () => {},
      onOpenMap: () => {},
      onOpenMapAt: () => {},
      onClose: () => {},
      ...over,
    };
    return <LocationEngine {...props} />;
  }
  act(() => t.root.render(<Host />));
  return calls;
}

const nameField = () => document.querySelector<HTMLInputElement>('input[aria-label="Location name"]')!;
const entryField = () => document.querySelector<HTMLInputElement>('input[aria-label="New entry"]')!;

describe("LocationEngine", () => {
  it("refuses a rename onto an existing name, says why, and keeps the field open", () => {
    const calls = mount();
    click(document.querySelector('[title="Click to rename"]')!);
    typeInto(nameField(), "mill");
    key(nameField(), "Enter");
    expect(calls.rename).toHaveBeenCalledWith("Harbour", "mill");
    expect(document.querySelector('[role="alert"]')?.textContent).toBe("There is already a place called Mill. Choose another name.");
    expect(nameField()).not.toBeNull();
  });

  it.each([
    ["an empty name", "  "],
    ["the same name", " Harbour "],
  ])("closes without renaming for %s", (_what, text) => {
    const calls = mount();
    click(document.querySelector('[title="Click to rename"]')!);
    typeInto(nameField(), text);
    key(nameField(), "Enter");
    expect(calls.rename).not.toHaveBeenCalled();
    expect(nameField()).toBeNull();
  });

  it("adds an entry on Enter, clears the field and keeps the focus in it", () => {
    const calls = mount();
    entryField().focus();
    typeInto(entryField(), "  Boats come in at dawn ");
    key(entryField(), "Enter");
    expect(calls.profiles.Harbour.entries.map((e) => [e.field, e.text])).toEqual([["purpose", "Boats come in at dawn"]]);
    expect(entryField().value).toBe("");
    expect(document.activeElement).toBe(entryField());
  });

  it("brings a deleted entry back from the undo bar within 6 s, and the bar goes after", () => {
    vi.useFakeTimers();
    const calls = mount();
    typeInto(entryField(), "Salt on everything");
    key(entryField(), "Enter");
    const before = calls.profiles.Harbour;
    click(button("Salt on everything"));
    click(button("Delete"));
    expect(calls.profiles.Harbour.entries).toEqual([]);
    act(() => void vi.advanceTimersByTime(ENTRY_UNDO_MS - 100));
    click(button("Undo"));
    expect(calls.profiles.Harbour).toEqual(before);
    click(button("Salt on everything"));
    click(button("Delete"));
    act(() => void vi.advanceTimersByTime(ENTRY_UNDO_MS));
    expect(button("Undo")).toBeUndefined();
  });

  it("shows the scenes here and on the other board", () => {
    mount();
    const used = document.querySelector('[aria-label="Used In"]')!;
    expect([...used.querySelectorAll("button")].map((b) => b.textContent)).toEqual(["Arrival ↗"]);
    expect(used.textContent).toContain("On Sequel: 2 scenes");
  });

  it.each([
    ["a picture", () => Promise.resolve("data:image/webp;base64,AAAA"), null],
    ["a refused file", () => Promise.reject(new Error("Only JPEG and PNG files are accepted.")), "Only JPEG and PNG files are accepted."],
    ["a failure without a message", () => Promise.reject(new Error("")), "Upload failed."],
  ])("takes %s through the drop zone's file input", async (_what, photoFromFile, message) => {
    const calls = mount({ photoFromFile });
    const input = document.querySelector<HTMLInputElement>('[data-testid="le-photo-input"]')!;
    Object.defineProperty(input, "files", { value: [new File(["x"], "a.png", { type: "image/png" })] });
    await act(async () => void input.dispatchEvent(new Event("change", { bubbles: true })));
    expect(calls.profiles.Harbour.photo).toBe(message === null ? "data:image/webp;base64,AAAA" : null);
    expect(document.querySelector(".qm-le-error")?.textContent ?? null).toBe(message);
  });

  it("filters by a group head from its row", () => {
    const calls = mount({ focus: null, locations: ["Rome, Forum", "Rome, Trastevere"] });
    click(document.querySelector('[title="Filter by every place in Rome"]')!);
    expect(calls.toggle).toHaveBeenCalledWith("Rome");
  });
});

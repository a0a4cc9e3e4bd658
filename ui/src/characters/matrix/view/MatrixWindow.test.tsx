// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { CmmState } from "../../matrixmodel";
import { requestMatrixView, takeMatrixView } from "../matrixRequests";
import { MatrixWindow } from "./MatrixWindow";
import type { WindowView } from "./MatrixHeader";
import { testMatrixPage } from "./testMatrixPage";

// The photos' side files have no desktop shell to go to here.
vi.mock("../../../bridge", async (original) => ({ ...(await original<object>()), hostWriteJson: async () => {} }));

const t = testRoot(() => localStorage.clear());

const HOSTILE = "<img src=x onerror=alert(1)>";

// Anne and Bob share the first scene; Cara shares none with anyone.
const SCENES = [["Anne", "Bob"], ["Bob"], ["Cara"]];
const PROFILES = {
  Anne: [
    { id: "a1", type: "what", text: "To win the house back" },
    { id: "a2", type: "fear", text: "Being left alone" },
  ],
  Bob: [{ id: "b1", type: "fear", text: "Losing the farm" }],
  Cara: [{ id: "c1", type: "need", text: "A reason to stay" }],
  [HOSTILE]: [{ id: "h1", type: "lie", text: "<b>bold</b> words" }],
};
const OLD_LINK = {
  id: "old",
  entries: [
    { char: "Anne", type: "fear", entryId: "a2" },
    { char: "Cara", type: "need", entryId: "c1" },
  ],
  linkType: "mirror",
  name: "",
  notes: "",
  isWritten: false,
};

function draw(view: WindowView = "matrix", cmmState: unknown = { groups: [], links: [OLD_LINK] }) {
  const page = testMatrixPage(SCENES, { charProfiles: PROFILES, extraChars: ["Anne", "Bob", "Cara", HOSTILE], cmmState });
  const redraw = () => act(() => t.root.render(<MatrixWindow context={page.current()} initialView={view} onClose={() => {}} />));
  redraw();
  page.characters.store.subscribe(() => queueMicrotask(() => redraw()));
  return { ...page, redraw, cmm: () => page.characters.records().cmmState as unknown as CmmState };
}

const buttons = () => [...document.querySelectorAll("button")];
const button = (text: string) => buttons().find((b) => b.textContent?.trim() === text);
const click = (el: Element | null | undefined) => {
  expect(el).toBeTruthy();
  act(() => (el as HTMLElement).click());
};
const entry = (text: string) => [...t.host.querySelectorAll(".qm-cmm-entry-text")].find((b) => b.textContent === text);

describe("MatrixWindow", () => {
  it("shows names and entry texts as the characters typed, never as markup", () => {
    draw();
    const heads = [...t.host.querySelectorAll(".qm-cmm-colname")].map((n) => n.textContent);
    expect(heads).toContain(HOSTILE);
    expect(entry("<b>bold</b> words")).toBeTruthy();
    expect(t.host.querySelector("img")).toBeNull();
    expect(t.host.querySelector("b")?.textContent).not.toBe("bold");
  });

  it("keeps Make Connection hidden while the selection is one character's", () => {
    draw();
    click(entry("To win the house back"));
    click(entry("Being left alone"));
    expect(button("Make Connection")).toBeUndefined();
    expect(t.host.querySelector(".qm-cmm-need")?.textContent).toBe("Select 1 more character");
  });

  it("makes a clash from two characters' entries, opens its card and sends it to Orphan Scenes", () => {
    const page = draw();
    click(entry("To win the house back"));
    click(entry("Losing the farm"));
    click(button("Make Connection"));
    click(button("ClashDirect opposition: confrontation or avoidance"));
    const [link, old] = page.cmm().links;
    expect(old.id).toBe("old");
    expect(link).toMatchObject({
      linkType: "clash",
      entries: [
        { char: "Anne", type: "what", entryId: "a1" },
        { char: "Bob", type: "fear", entryId: "b1" },
      ],
      name: "",
      isWritten: false,
    });
    expect(link.id).toMatch(/^\d+-[0-9a-z]+$/);
    // The selection is cleared and the new card is open.
    expect(t.host.querySelector(".qm-cmm-selection")).toBeNull();
    const card = t.host.querySelector(`[data-link="${link.id}"]`);
    expect(card?.classList.contains("qm-cmm-card-open")).toBe(true);

    const before = page.context.controller.board()!.slotIds.length;
    click(button("Add to Orphan Scenes"));
    const board = page.context.controller.board()!;
    expect(board.slotIds.length).toBeGreaterThan(before);
    expect(board.titles).toContain("Anne & Bob");
    expect(button("Added to Orphan Scenes") ?? t.host.querySelector(".qm-cmm-added")).toBeTruthy();
  });

  it("deletes an entry after asking, and every connection that used it", () => {
    const page = draw();
    const row = entry("Being left alone")!.parentElement!;
    click(row.querySelector(".qm-cmm-x"));
    expect(t.host.textContent).toContain("Delete?");
    click(button("Yes"));
    expect(page.characters.records().charProfiles.Anne.map((e) => e.id)).toEqual(["a1"]);
    expect(page.cmm().links).toEqual([]);
  });

  it("sets a story note aside for good with Not now", () => {
    const page = draw();
    const note = "Anne and Cara are a mirror, but they never share a scene.";
    expect(t.host.querySelector(".qm-cmm-note")?.textContent).toContain(note);
    click(button("Not now"));
    expect(page.cmm().dismissedNotes).toEqual(["never:old:Anne:Cara"]);
    expect(t.host.querySelector(".qm-cmm-note")).toBeNull();
  });

  it("selects characters on the map from the character bar, and says what the selection allows", () => {
    draw("tree");
    const pill = (name: string) => [...t.host.querySelectorAll(".qm-cmm-bar .qm-cmm-pill")].find((p) => p.textContent === name);
    const hint = () => t.host.querySelector(".qm-cmm-bar-hint")?.textContent;
    expect(hint()).toBe("Select a character to highlight their connections. Select two or more to link or group them.");
    click(pill("Anne"));
    expect(pill("Anne")?.getAttribute("aria-pressed")).toBe("true");
    expect(hint()).toBe("Showing Anne's connections. Select another character to create a link or add to a group.");
    click(pill("Bob"));
    expect(hint()).toBe("Anne + Bob selected. Use the sidebar on the left to create a Link or Group.");
    click(pill("Anne"));
    expect(pill("Anne")?.getAttribute("aria-pressed")).toBe("false");
  });

  it("opens on Perceptions when the menu asks, and saves a reaction with Ctrl+Enter", () => {
    const page = draw("matrix");
    act(() => requestMatrixView("focus"));
    expect(t.host.querySelector(".qm-cmm")?.getAttribute("data-view")).toBe("focus");
    click([...t.host.querySelectorAll(".qm-cmm-bar .qm-cmm-pill")].find((p) => p.textContent === "Anne"));
    expect(t.host.querySelector(".qm-cmm-focus-head h3")?.textContent).toBe("Anne · Wants · All Characters");
    const bob = t.host.querySelector('.qm-cmm-reactor[data-char="Bob"]')!;
    click(bob.querySelector("button"));
    const field = t.host.querySelector<HTMLTextAreaElement>(".qm-cmm-reaction-edit textarea")!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(field, "He thinks she is bluffing");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", ctrlKey: true, bubbles: true })));
    const [item] = page.cmm().focusItems ?? [];
    expect(item).toMatchObject({ groupId: null, focalChar: "Anne", focalType: "what", focalEntryId: "a1" });
    expect(item.responses).toMatchObject([{ char: "Bob", text: "He thinks she is bluffing", linkType: null }]);
  });

  it.each<[WindowView, "matrix" | "focus" | "tree", WindowView, string | null]>([
    ["matrix", "focus", "focus", null],
    ["tree", "tree", "tree", null],
    // The page mounts the matrix tool's window in place of the map's; the view waits for it.
    ["tree", "focus", "tree", "focus"],
    ["matrix", "tree", "matrix", "tree"],
  ])("a window opened on %s and asked for %s shows %s and leaves %s waiting", (initial, asked, shown, waiting) => {
    draw(initial);
    act(() => requestMatrixView(asked));
    expect(t.host.querySelector(".qm-cmm")?.getAttribute("data-view")).toBe(shown);
    expect(takeMatrixView()).toBe(waiting);
  });

  it("makes a group from the typed name, selects it and fills it from the character bar", () => {
    const page = draw();
    click(button("Group"));
    const field = t.host.querySelector<HTMLInputElement>(".qm-cmm-newgroup input")!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, "  The   farm ");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    const [group] = page.cmm().groups;
    expect(group).toMatchObject({ name: "The farm", chars: [] });
    expect(t.host.querySelector(".qm-cmm-empty")?.textContent).toBe("Add characters to this group using the bar above");
    expect(t.host.querySelector(".qm-cmm-bar")?.textContent).toContain("None yet");
    click([...t.host.querySelectorAll('.qm-cmm-bar button[title="Add to group"]')].find((b) => b.textContent === "Bob"));
    expect(page.cmm().groups[0].chars).toEqual(["Bob"]);
    expect([...t.host.querySelectorAll(".qm-cmm-colname")].map((n) => n.textContent)).toEqual(["Bob"]);
  });

  it("names a connection on leaving the field, marks it written, and deletes it only when asked twice", () => {
    const page = draw();
    click(t.host.querySelector('[data-link="old"] .qm-cmm-card-head'));
    const field = t.host.querySelector<HTMLInputElement>('[data-link="old"] input')!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, "Two kinds of lonely");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => field.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(page.cmm().links[0].name).toBe("Two kinds of lonely");
    click(button("Mark written"));
    expect(page.cmm().links[0].isWritten).toBe(true);
    expect(button("Written")?.getAttribute("aria-pressed")).toBe("true");
    click(t.host.querySelector('[data-link="old"] button[title="Delete connection"]'));
    expect(page.cmm().links).toHaveLength(1);
    click(t.host.querySelector('[data-link="old"] button[title="Delete for good"]'));
    expect(page.cmm().links).toEqual([]);
  });
});

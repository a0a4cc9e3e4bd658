import { describe, expect, it } from "vitest";
import type { CardHeight } from "../../model";
import { normaliseSavedView, newViewId, type SavedView } from "./savedView";
import type { BoardLayout } from "./trackLayout";
import {
  NO_VIEWS,
  applyView,
  deleteView,
  isModified,
  moveView,
  renameTrackInViews,
  renameView,
  saveCurrentAsView,
  selectStep,
  toggleDefaultView,
  updateActiveView,
  type ViewsState,
} from "./viewOperations";
import { viewForChord } from "./viewChord";

const track = (key: number, title: string, height: CardHeight | null = null, hidden = false) => ({ key, title, height, hidden });

const layout = (master: CardHeight = "full"): BoardLayout => ({
  master,
  tracks: [track(-1, "Main Track"), track(3, "Journey", "compact"), track(7, "Home", null, true)],
});

function view(over: Partial<SavedView> = {}): SavedView {
  return {
    id: "sv-1-aaaaa",
    name: "Drafting",
    boardId: "b1",
    boardName: "Book",
    tracks: { "Main Track": { height: "mini", hidden: false }, Journey: { height: "full", hidden: true } },
    newTrackPolicy: "hide",
    createdAt: 1,
    ...over,
  };
}

const BOARD = { id: "b1", name: "Book" };

describe("saving and applying a view", () => {
  it("captures every track's own height, else the master height, and its hidden flag", () => {
    const s = saveCurrentAsView(NO_VIEWS, { name: "  Outline  ", board: BOARD, layout: layout("mini"), now: 42, id: "sv-42-abcde" });
    expect(s.views).toEqual([
      {
        id: "sv-42-abcde",
        name: "Outline",
        boardId: "b1",
        boardName: "Book",
        tracks: {
          "Main Track": { height: "mini", hidden: false },
          Journey: { height: "compact", hidden: false },
          Home: { height: "mini", hidden: true },
        },
        newTrackPolicy: "hide",
        createdAt: 42,
      },
    ]);
    expect(s.activeId).toBe("sv-42-abcde");
  });

  it.each([
    ["", "Untitled View"],
    ["   ", "Untitled View"],
    ["Act two", "Act two"],
  ])("names a view saved as %j %j", (name, expected) => {
    expect(saveCurrentAsView(NO_VIEWS, { name, board: BOARD, layout: layout() }).views[0].name).toBe(expected);
  });

  it.each([
    // policy, the untouched track "Home" after applying
    ["hide", { key: 7, title: "Home", height: null, hidden: true }],
    ["show", { key: 7, title: "Home", height: null, hidden: false }],
  ] as const)("applies a view with policy %s to a track it does not name", (policy, home) => {
    const shown = { ...layout(), tracks: layout().tracks.map((t) => ({ ...t, hidden: false })) };
    const next = applyView(view({ newTrackPolicy: policy }), shown);
    expect(next).toEqual([track(-1, "Main Track", "mini"), track(3, "Journey", "full", true), home]);
  });

  it("keeps the own height of a track the view does not name", () => {
    const next = applyView(view({ tracks: {} }), layout());
    expect(next.find((t) => t.key === 3)).toEqual(track(3, "Journey", "compact", true));
  });

  it.each([
    [
      "the layout as saved",
      layout().tracks.map((t) => (t.key === -1 ? track(-1, "Main Track", "mini") : t.key === 3 ? track(3, "Journey", "full", true) : t)),
      false,
    ],
    ["a named track's height changed", [track(-1, "Main Track", "compact"), track(3, "Journey", "full", true)], true],
    ["a named track shown", [track(-1, "Main Track", "mini"), track(3, "Journey", "full", false)], true],
    [
      "only a track the view does not name changed",
      [track(-1, "Main Track", "mini"), track(3, "Journey", "full", true), track(9, "New", "compact")],
      false,
    ],
    ["a named track gone", [track(-1, "Main Track", "mini")], false],
  ])("is modified after %s: %s", (_what, tracks, modified) => {
    expect(isModified(view(), { master: "full", tracks })).toBe(modified);
  });

  it("updates only the active view's tracks", () => {
    const other = view({ id: "sv-2-bbbbb" });
    const s: ViewsState = { views: [view(), other], defaultViewId: null, activeId: "sv-1-aaaaa" };
    const next = updateActiveView(s, layout());
    expect(next.views[0].tracks.Journey).toEqual({ height: "compact", hidden: false });
    expect(next.views[1]).toBe(other);
    const none = { ...s, activeId: null };
    expect(updateActiveView(none, layout())).toBe(none);
  });
});

describe("the list's operations", () => {
  const a = view({ id: "a", name: "A" });
  const b = view({ id: "b", name: "B" });
  const c = view({ id: "c", name: "C" });
  const s: ViewsState = { views: [a, b, c], defaultViewId: "b", activeId: "b" };
  const names = (x: ViewsState) => x.views.map((v) => v.name).join("");

  it.each([
    ["renames with the trimmed name", renameView(s, "a", "  First "), "FirstBC", "b", "b"],
    ["keeps the old name for an empty one", renameView(s, "a", "   "), "ABC", "b", "b"],
    ["deletes, clearing the default and active ids that named it", deleteView(s, "b"), "AC", null, null],
    ["deletes another, keeping both ids", deleteView(s, "c"), "AB", "b", "b"],
    ["sets another view as default", toggleDefaultView(s, "c"), "ABC", "c", "b"],
    ["clears the default when it already is", toggleDefaultView(s, "b"), "ABC", null, "b"],
    ["ignores a default for a view not in the list", toggleDefaultView(s, "z"), "ABC", "b", "b"],
    ["moves a view down to the target's place", moveView(s, "a", "c"), "BCA", "b", "b"],
    ["moves a view up to the target's place", moveView(s, "c", "a"), "CAB", "b", "b"],
    ["ignores a move onto a missing view", moveView(s, "a", "z"), "ABC", "b", "b"],
  ])("%s", (_what, next, order, defaultId, activeId) => {
    expect(names(next)).toBe(order);
    expect(next.defaultViewId).toBe(defaultId);
    expect(next.activeId).toBe(activeId);
  });
});

describe("selecting a view across boards", () => {
  const boards = [
    { id: "x", name: "Main" },
    { id: "y", name: "Sequel" },
    { id: "z", name: "Sequel" },
  ];
  it.each([
    ["its board is active", view({ boardId: "x" }), "x", false, { kind: "apply" }],
    ["its board is another", view({ boardId: "y" }), "x", false, { kind: "switch", boardId: "y" }],
    [
      "its board id is gone: the first board of its name",
      view({ boardId: "gone", boardName: "Sequel" }),
      "x",
      false,
      { kind: "switch", boardId: "y" },
    ],
    ["it has no board id: by name", view({ boardId: "", boardName: "Main" }), "y", false, { kind: "switch", boardId: "x" }],
    ["no board matches: on the active one", view({ boardId: "gone", boardName: "Lost" }), "y", false, { kind: "apply" }],
    ["a switch is running", view({ boardId: "y" }), "x", true, { kind: "wait" }],
  ])("when %s", (_what, v, active, switching, step) => {
    expect(selectStep(v, boards, active, switching)).toEqual(step);
  });
});

describe("the key chord", () => {
  const nine = Array.from({ length: 9 }, (_, i) => `view ${i + 1}`);
  const ten = [...nine, "view 10"];
  const press = (
    code: string,
    over: Partial<{ altKey: boolean; shiftKey: boolean; ctrlKey: boolean; metaKey: boolean; key: string }> = {},
  ) => ({
    key: "!",
    code,
    altKey: true,
    shiftKey: true,
    ctrlKey: false,
    metaKey: false,
    ...over,
  });
  it.each([
    ["Alt+Shift+1 picks the first", press("Digit1"), nine, "view 1"],
    ["Alt+Shift+9 picks the ninth", press("Digit9", { key: "(" }), nine, "view 9"],
    ["Alt+Shift+0 with nine views picks nothing", press("Digit0", { key: ")" }), nine, null],
    ["Alt+Shift+0 with ten views picks the tenth", press("Digit0", { key: ")" }), ten, "view 10"],
    ["Alt+Shift+3 with two views picks nothing", press("Digit3"), nine.slice(0, 2), null],
    ["without Shift", press("Digit1", { shiftKey: false }), nine, null],
    ["without Alt", press("Digit1", { altKey: false }), nine, null],
    ["with Control as well", press("Digit1", { ctrlKey: true }), nine, null],
    ["with Command as well", press("Digit1", { metaKey: true }), nine, null],
    ["on the number pad", press("Numpad1", { key: "1" }), nine, null],
    ["a letter", press("KeyA", { key: "A" }), nine, null],
  ])("%s", (_what, p, views, picked) => {
    expect(viewForChord(p, views)).toBe(picked);
  });
});

describe("track renames carried into views", () => {
  const mine = view({
    id: "m",
    boardId: "b1",
    tracks: { Journey: { height: "mini", hidden: true }, Home: { height: "full", hidden: false } },
  });
  const byName = view({ id: "n", boardId: "", boardName: "Book", tracks: { Journey: { height: "compact", hidden: false } } });
  const other = view({ id: "o", boardId: "b2", boardName: "Other", tracks: { Journey: { height: "full", hidden: true } } });

  it("moves the entry to the new title in the board's own views only", () => {
    const next = renameTrackInViews([mine, byName, other], BOARD, "Journey", "Voyage");
    expect(next[0].tracks).toEqual({ Voyage: { height: "mini", hidden: true }, Home: { height: "full", hidden: false } });
    expect(next[1].tracks).toEqual({ Voyage: { height: "compact", hidden: false } });
    expect(next[2]).toBe(other);
  });

  it("leaves the list as it is when no view names the old title", () => {
    const list = [mine, other];
    expect(renameTrackInViews(list, BOARD, "Nowhere", "Else")).toBe(list);
  });
});

describe("view records", () => {
  it("makes ids of the time and five base-36 characters", () => {
    expect(newViewId(1700000000000)).toMatch(/^sv-1700000000000-[0-9a-z]{5}$/);
    expect(newViewId(5, () => 0.999999)).toBe("sv-5-zzzzz");
  });

  it.each([
    ["not an object", "sv-1", null],
    ["no id", { name: "A" }, null],
    [
      "missing parts",
      { id: "sv-1-x", tracks: { T: { height: "tall", hidden: 1 }, U: "bad" } },
      {
        id: "sv-1-x",
        name: "Untitled View",
        boardId: "",
        boardName: "",
        tracks: { T: { height: "full", hidden: false } },
        newTrackPolicy: "hide",
        createdAt: 0,
      },
    ],
  ])("reads a stored view with %s", (_what, raw, expected) => {
    expect(normaliseSavedView(raw)).toEqual(expected);
  });
});

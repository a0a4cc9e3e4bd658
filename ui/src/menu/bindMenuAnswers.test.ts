import { describe, expect, it, vi } from "vitest";

vi.mock("../bridge", () => ({ listen: vi.fn(() => () => {}) }));

import { bindMenuAnswers } from "./bindMenuAnswers";
import type { MenuActions } from "./model/menuAnswerFor";

// A window of its own, so the binding's listeners can be counted and fired.
function fakeWindow() {
  const handlers = new Map<string, Set<(detail: unknown) => void>>();
  return {
    listen(event: string, handler: (detail: unknown) => void) {
      if (!handlers.has(event)) handlers.set(event, new Set());
      handlers.get(event)!.add(handler);
      return () => handlers.get(event)!.delete(handler);
    },
    fire(event: string, detail?: unknown) {
      for (const h of handlers.get(event) ?? []) h(detail);
    },
    count: (event: string) => handlers.get(event)?.size ?? 0,
    total: () => [...handlers.values()].reduce((n, s) => n + s.size, 0),
  };
}

describe("binding the menu's answers", () => {
  it.each<[string, string, unknown, keyof MenuActions, unknown, boolean]>([
    ["a table event notes the writer acted, then answers", "host-file-save", undefined, "save", undefined, true],
    [
      "a table event passes its fixed argument",
      "host-view-mini-fanned",
      undefined,
      "setCardView",
      { height: "mini", spread: "fanned" },
      true,
    ],
    ["a page event answers without noting", "host-open-recent", "/b/Draft.qlmr", "openRecent", "/b/Draft.qlmr", false],
    ["a page event reads its detail", "host-autosave-set", "0", "setAutosave", 0, false],
  ])("%s (%s)", (_what, event, detail, action, arg, noted) => {
    const win = fakeWindow();
    const order: string[] = [];
    const act = vi.fn(() => void order.push("answer"));
    bindMenuAnswers({ [action]: act }, ["table", "page"], {
      listen: win.listen,
      noteInteraction: () => order.push("noted"),
    });
    win.fire(event, detail);
    expect(act).toHaveBeenCalledWith(arg);
    expect(order).toEqual(noted ? ["noted", "answer"] : ["answer"]);
  });

  it("listens only for the listeners asked for and the actions given", () => {
    const win = fakeWindow();
    const fn = vi.fn();
    // Undo and the theme are answered by modules of their own unless an action is given for them.
    bindMenuAnswers({ save: fn, zoom: fn, setThemeMode: fn }, ["table", "page", "own"], { listen: win.listen });
    expect(win.count("host-file-save")).toBe(1);
    expect(win.count("host-theme-set")).toBe(1);
    expect(win.count("host-edit-undo")).toBe(0);
    expect(win.count("host-zoom")).toBe(0);
    expect(win.total()).toBe(2);
  });

  it("keeps answering after an answer throws or fails, and logs both", async () => {
    const win = fakeWindow();
    const log = vi.fn();
    const open = vi.fn().mockRejectedValueOnce(new Error("no dialog")).mockResolvedValue(undefined);
    const save = vi.fn().mockImplementationOnce(() => {
      throw new Error("disk");
    });
    bindMenuAnswers({ open, save }, ["table"], { listen: win.listen, log });
    win.fire("host-file-save");
    win.fire("host-file-open");
    win.fire("host-file-save");
    await Promise.resolve();
    await Promise.resolve();
    expect(save).toHaveBeenCalledTimes(2);
    expect(open).toHaveBeenCalledTimes(1);
    expect(log.mock.calls.map(([m]) => m)).toEqual(["Menu answer save failed:", "Menu answer open failed:"]);
  });

  it("stops listening to every event when asked", () => {
    const win = fakeWindow();
    const save = vi.fn();
    const stop = bindMenuAnswers({ save, open: save, openRecent: save }, ["table", "page"], { listen: win.listen });
    expect(win.total()).toBe(3);
    stop();
    expect(win.total()).toBe(0);
    win.fire("host-file-save");
    expect(save).not.toHaveBeenCalled();
  });
});

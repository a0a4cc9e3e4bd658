// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../bridge", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../bridge")>()),
  IS_DESKTOP: true,
  invoke: vi.fn(() => Promise.resolve(null)),
  hostReadJson: vi.fn(() => Promise.resolve(null)),
  hostWriteJson: vi.fn(() => Promise.resolve()),
}));

import type { ProjectSessionApi } from "../../project/session";
import { getSettings, updateSettings } from "../../settings";
import type { MenuActions } from "../model/menuAnswerFor";
import type { MenuCommand } from "../model/menuStateOf";
import { PlannerMenuAnswers, type PlannerMenuAnswersProps } from "./PlannerMenuAnswers";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function fakeSession() {
  const listeners = new Set<() => void>();
  let state = { ready: false };
  const calls: string[] = [];
  const session = {
    getState: () => state,
    subscribe: (l: () => void) => {
      listeners.add(l);
      return () => listeners.delete(l);
    },
    noteInteraction: () => calls.push("noteInteraction"),
    save: async () => void calls.push("save"),
    open: async () => void calls.push("open"),
    recent: { clear: async () => void calls.push("clear") },
  };
  return {
    session: session as unknown as ProjectSessionApi,
    calls,
    setReady(ready: boolean) {
      state = { ready };
      for (const l of listeners) l();
    },
  };
}

let root: Root | null = null;

function mount(session: ProjectSessionApi, actions?: Partial<MenuActions>, props: Partial<PlannerMenuAnswersProps> = {}) {
  const sent: MenuCommand[] = [];
  root = createRoot(document.createElement("div"));
  act(() => root!.render(<PlannerMenuAnswers session={session} actions={actions} send={(c) => sent.push(c)} {...props} />));
  return sent;
}

function choose(event: string, detail?: string) {
  act(() => {
    window.dispatchEvent(new CustomEvent(event, detail === undefined ? undefined : { detail }));
  });
}

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  localStorage.clear();
});

describe("the planner page's menu", () => {
  it("enables the planner items on mount, the project items with a project, and disables them on leaving", () => {
    const fake = fakeSession();
    const sent = mount(fake.session);
    expect(sent).toEqual([
      { cmd: "set_planner_menu_active", args: { active: true } },
      { cmd: "set_project_menu_open", args: { open: false } },
      { cmd: "set_lang_menu", args: { active: "lang-en-gb" } },
    ]);
    sent.length = 0;
    act(() => fake.setReady(true));
    expect(sent).toEqual([{ cmd: "set_project_menu_open", args: { open: true } }]);
    sent.length = 0;
    act(() => root!.unmount());
    root = null;
    expect(sent).toEqual([{ cmd: "set_planner_menu_active", args: { active: false } }]);
    choose("host-file-save");
    expect(fake.calls).toEqual([]);
  });

  it("saves through the session after noting that the writer acted", () => {
    const fake = fakeSession();
    mount(fake.session);
    choose("host-file-save");
    expect(fake.calls).toEqual(["noteInteraction", "save"]);
  });

  it("answers every language choice, the one already set included, and keeps the page's language", () => {
    const fake = fakeSession();
    const sent = mount(fake.session);
    sent.length = 0;
    choose("host-set-language", "en-GB");
    choose("host-set-language", "en-GB");
    expect(sent).toEqual([
      { cmd: "set_lang_menu", args: { active: "lang-en-gb" } },
      { cmd: "set_lang_menu", args: { active: "lang-en-gb" } },
    ]);
    sent.length = 0;
    choose("host-set-language", "en-US");
    expect(sent).toEqual([{ cmd: "set_lang_menu", args: { active: "lang-en-us" } }]);
    expect(getSettings().general.spellLang).toBe("en-US");
    expect(document.documentElement.lang).toBe("en-US");
    // A language changed elsewhere (the settings dialog) moves the mark too.
    sent.length = 0;
    act(() => void updateSettings((s) => ({ ...s, general: { ...s.general, spellLang: "en-GB" } })));
    expect(sent).toEqual([{ cmd: "set_lang_menu", args: { active: "lang-en-gb" } }]);
  });

  it("answers the card view already showing when it is chosen again", () => {
    const fake = fakeSession();
    const setCardView = vi.fn();
    const sent = mount(fake.session, { setCardView }, { cardHeight: "mini" });
    sent.length = 0;
    choose("host-view-mini-stacked");
    choose("host-view-mini-stacked");
    expect(setCardView).toHaveBeenCalledTimes(2);
    expect(sent).toEqual([
      { cmd: "set_card_view", args: { active: "card-mini-stacked" } },
      { cmd: "set_card_view", args: { active: "card-mini-stacked" } },
    ]);
  });

  it("lets the page's own answer replace one not built here, and uses its newest function", () => {
    const fake = fakeSession();
    const first = vi.fn();
    const second = vi.fn();
    mount(fake.session, { addTrack: first });
    act(() => root!.render(<PlannerMenuAnswers session={fake.session} actions={{ addTrack: second }} send={() => {}} />));
    choose("host-add-track");
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledTimes(1);
  });

  it.each<[string, KeyboardEventInit, string[]]>([
    ["Control-S saves", { key: "s", ctrlKey: true }, ["save"]],
    ["Control-O opens", { key: "o", ctrlKey: true }, ["open"]],
    ["a plain S types", { key: "s" }, []],
  ])("answers the page's shortcut %s and takes the key's default only then", (_what, init, calls) => {
    const fake = fakeSession();
    mount(fake.session);
    const event = new KeyboardEvent("keydown", { ...init, bubbles: true, cancelable: true });
    act(() => void document.body.dispatchEvent(event));
    expect(fake.calls).toEqual(calls);
    expect(event.defaultPrevented).toBe(calls.length > 0);
  });
});

import { describe, expect, it } from "vitest";
import { createThemeController, type ThemeHost, type ThemeState } from "./themeController";
import type { ThemeMenuId, ThemeMode, WindowTheme } from "./model/themeMode";

function fakeHost(mode: unknown, systemDark: boolean | "throws" = false) {
  const settingsListeners = new Set<() => void>();
  const systemListeners = new Set<() => void>();
  const log = {
    mode,
    systemDark,
    darkClass: null as boolean | null,
    windowThemes: [] as WindowTheme[],
    menus: [] as ThemeMenuId[],
    stored: [] as ThemeMode[],
    published: [] as ThemeState[],
  };
  const host: ThemeHost = {
    readMode: () => log.mode,
    storeMode: (m) => {
      log.stored.push(m);
      log.mode = m;
      // The real store notifies its subscribers synchronously.
      for (const l of [...settingsListeners]) l();
    },
    watchSettings: (l) => (settingsListeners.add(l), () => settingsListeners.delete(l)),
    systemDark: () => {
      if (log.systemDark === "throws") throw new Error("no media queries");
      return log.systemDark;
    },
    watchSystem: (l) => (systemListeners.add(l), () => systemListeners.delete(l)),
    setDarkClass: (on) => (log.darkClass = on),
    setWindowTheme: (t) => log.windowThemes.push(t),
    setThemeMenu: (id) => log.menus.push(id),
  };
  const controller = createThemeController(host, (s) => log.published.push(s));
  const flipSystem = (dark: boolean) => {
    log.systemDark = dark;
    for (const l of [...systemListeners]) l();
  };
  return { log, controller, flipSystem, settingsListeners, systemListeners };
}

describe("the first evaluation", () => {
  it.each<[unknown, boolean | "throws", ThemeState, WindowTheme, ThemeMenuId]>([
    ["auto", false, { theme: "light", mode: "auto" }, null, "theme-auto"],
    ["auto", true, { theme: "obsidian", mode: "auto" }, null, "theme-auto"],
    ["auto", "throws", { theme: "light", mode: "auto" }, null, "theme-auto"],
    ["light", true, { theme: "light", mode: "light" }, "light", "theme-light"],
    ["obsidian", false, { theme: "obsidian", mode: "obsidian" }, "dark", "theme-dark"],
    ["dark", true, { theme: "obsidian", mode: "auto" }, null, "theme-auto"],
  ])("mode %j on a dark system %j", (mode, systemDark, state, windowTheme, menu) => {
    const { log, controller } = fakeHost(mode, systemDark);
    controller.start();
    expect(log.published).toEqual([state]);
    expect(log.darkClass).toBe(state.theme === "obsidian");
    expect(log.windowThemes).toEqual([windowTheme]);
    expect(log.menus).toEqual([menu]);
  });
});

describe("later changes", () => {
  it("a change of the system scheme alone turns the page without any native call", () => {
    const { log, controller, flipSystem } = fakeHost("auto", false);
    controller.start();
    flipSystem(true);
    expect(log.published.at(-1)).toEqual({ theme: "obsidian", mode: "auto" });
    expect(log.darkClass).toBe(true);
    expect([log.windowThemes.length, log.menus.length]).toEqual([1, 1]);
  });

  it("choosing Dark in the menu on a dark system in Automatic pins the window and moves the radio, with no change of colour", () => {
    const { log, controller } = fakeHost("auto", true);
    controller.start();
    controller.menuChoice("obsidian");
    expect(log.stored).toEqual(["obsidian"]);
    expect(log.published.map((s) => s.theme)).toEqual(["obsidian", "obsidian"]);
    expect(log.windowThemes).toEqual([null, "dark"]);
    expect(new Set(log.menus.slice(1))).toEqual(new Set(["theme-dark"]));
  });

  it("three steps from Automatic come back to Automatic with the radio there", () => {
    const { log, controller } = fakeHost("auto");
    controller.start();
    controller.cycle();
    controller.cycle();
    controller.cycle();
    expect(log.stored).toEqual(["light", "obsidian", "auto"]);
    expect(log.published.at(-1)).toEqual({ theme: "light", mode: "auto" });
    expect(log.menus.at(-1)).toBe("theme-auto");
    expect(log.windowThemes).toEqual([null, "light", "dark", null]);
  });

  it.each([["dark"], ["Light"], ["theme-dark"], [null], [3]])("a menu detail %j is ignored", (detail) => {
    const { log, controller } = fakeHost("light");
    controller.start();
    controller.menuChoice(detail);
    controller.set(detail);
    expect(log.stored).toEqual([]);
    expect(log.menus).toEqual(["theme-light"]);
  });

  it("a settings change that keeps the mode makes no native call", () => {
    const { log, controller, settingsListeners } = fakeHost("obsidian");
    controller.start();
    for (const l of settingsListeners) l();
    expect(log.published).toHaveLength(2);
    expect([log.windowThemes.length, log.menus.length]).toEqual([1, 1]);
  });

  it("stops following changes once stopped", () => {
    const { log, controller, flipSystem, settingsListeners, systemListeners } = fakeHost("auto");
    const stop = controller.start();
    stop();
    flipSystem(true);
    expect(log.published).toHaveLength(1);
    expect([settingsListeners.size, systemListeners.size]).toEqual([0, 0]);
  });
});

// @vitest-environment jsdom
import { act, StrictMode, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { ThemeMenuId, ThemeMode, WindowTheme } from "../model/themeMode";
import type { ThemeHost } from "../themeController";
import { ThemeProvider, useTheme, type ThemeContextValue } from "./ThemeProvider";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let seen: ThemeContextValue | null = null;

function Probe() {
  seen = useTheme();
  return null;
}

function render(node: ReactNode): void {
  const el = document.createElement("div");
  root = createRoot(el);
  act(() => root!.render(node));
}

function fakeHost(initial: ThemeMode) {
  const listeners = new Set<() => void>();
  const host = {
    mode: initial,
    readMode: () => host.mode,
    storeMode: vi.fn((m: ThemeMode) => {
      host.mode = m;
      for (const l of [...listeners]) l();
    }),
    watchSettings: (l: () => void) => (listeners.add(l), () => void listeners.delete(l)),
    systemDark: () => false,
    watchSystem: () => () => {},
    setDarkClass: vi.fn((_on: boolean) => {}),
    setWindowTheme: vi.fn((_theme: WindowTheme) => {}),
    setThemeMenu: vi.fn((_active: ThemeMenuId) => {}),
  };
  return host satisfies ThemeHost;
}

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  seen = null;
});

describe("ThemeProvider and useTheme", () => {
  it("outside a provider give light and automatic, and changing does nothing", () => {
    render(<Probe />);
    expect([seen!.theme, seen!.mode]).toEqual(["light", "auto"]);
    expect(() => act(() => seen!.cycleThemeMode())).not.toThrow();
  });

  it("publish the stored mode and step it on request", () => {
    const host = fakeHost("obsidian");
    render(
      <ThemeProvider host={host}>
        <Probe />
      </ThemeProvider>,
    );
    expect([seen!.theme, seen!.mode]).toEqual(["obsidian", "obsidian"]);
    act(() => seen!.cycleThemeMode());
    expect(host.storeMode).toHaveBeenCalledWith("auto");
    expect([seen!.theme, seen!.mode]).toEqual(["light", "auto"]);
    act(() => seen!.setTheme("light"));
    expect(seen!.mode).toBe("light");
  });

  it("take the menu's Theme choices while mounted, and only then", () => {
    const host = fakeHost("auto");
    render(
      <ThemeProvider host={host}>
        <Probe />
      </ThemeProvider>,
    );
    act(() => void window.dispatchEvent(new CustomEvent("host-theme-set", { detail: "obsidian" })));
    expect(host.storeMode).toHaveBeenCalledWith("obsidian");
    expect(host.setThemeMenu).toHaveBeenLastCalledWith("theme-dark");
    act(() => root!.unmount());
    root = null;
    window.dispatchEvent(new CustomEvent("host-theme-set", { detail: "light" }));
    expect(host.storeMode).toHaveBeenCalledTimes(1);
  });

  it("send the mode to the window and the menu once, even when its effect is run twice", () => {
    const host = fakeHost("light");
    render(
      <StrictMode>
        <ThemeProvider host={host}>
          <Probe />
        </ThemeProvider>
      </StrictMode>,
    );
    expect(host.setWindowTheme.mock.calls).toEqual([["light"]]);
    expect(host.setThemeMenu.mock.calls).toEqual([["theme-light"]]);
  });
});

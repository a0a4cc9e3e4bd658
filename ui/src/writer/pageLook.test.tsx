// @vitest-environment jsdom
import { act, type ComponentProps, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Board } from "../planner/model";
import { type ThemeMode } from "../settings";
import { ThemeProvider } from "../settings/view";
import { ManuscriptView } from "./manuscript/view/ManuscriptView";
import { BeatWriter } from "./view/BeatWriter";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

type ThemeHost = NonNullable<ComponentProps<typeof ThemeProvider>["host"]>;

let root: Root | null = null;
let host: HTMLDivElement;

/** A theme host whose stored mode the test switches, as the View menu would. */
function themeHost(initial: ThemeMode) {
  let mode: ThemeMode = initial;
  const listeners = new Set<() => void>();
  const theme: ThemeHost = {
    readMode: () => mode,
    storeMode: () => {},
    watchSettings: (l) => (listeners.add(l), () => void listeners.delete(l)),
    systemDark: () => false,
    watchSystem: () => () => {},
    setDarkClass: () => {},
    setWindowTheme: () => {},
    setThemeMenu: () => {},
  };
  const switchTo = (next: ThemeMode) =>
    act(() => {
      mode = next;
      for (const l of [...listeners]) l();
    });
  return { theme, switchTo };
}

function render(theme: ThemeHost, node: ReactNode) {
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(<ThemeProvider host={theme}>{node}</ThemeProvider>));
}

const board: Board = { id: "b", name: "Novel", slotIds: [-1], notes: ["<p>The red door</p>"], titles: ["Door"], slotChapterTags: ["One"] };

beforeEach(() => {
  localStorage.clear();
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
});

describe("the writing views take their look from the application theme", () => {
  it("the Beat Writer's automatic page is warm under the dark theme, also when the theme changes while it is open", () => {
    const { theme, switchTo } = themeHost("light");
    const request = { note: "<p>Snow</p>", onNoteChange: () => {}, slotIdx: 0, stackIdx: -1 };
    render(theme, <BeatWriter request={request} onClose={() => {}} />);
    const sheet = () => host.querySelector(".bw-sheet")!.className;
    expect(sheet()).toContain("bw-surface-light");
    switchTo("obsidian");
    expect(sheet()).toContain("bw-surface-warm");
    expect(host.querySelector('.bw-button[title^="Page:"]')?.getAttribute("title")).toBe("Page: Warm. Click for Dark.");
    switchTo("light");
    expect(sheet()).toContain("bw-surface-light");
  });

  it("the Manuscript follows the theme until its sun and moon button picks a page", () => {
    const { theme, switchTo } = themeHost("light");
    render(theme, <ManuscriptView board={board} onNoteChange={() => {}} onClose={() => {}} />);
    const dark = () => host.querySelector(".qm-ms")!.classList.contains("is-dark");
    const sunOrMoon = () => host.querySelector<HTMLButtonElement>('[aria-label="Dark page"], [aria-label="Light page"]')!;
    expect(dark()).toBe(false);
    switchTo("obsidian");
    expect(dark()).toBe(true);
    expect(sunOrMoon().getAttribute("aria-label")).toBe("Light page");

    act(() => sunOrMoon().click());
    expect(dark()).toBe(false);
    // The page picked stays through later changes of the theme.
    switchTo("light");
    switchTo("obsidian");
    expect(dark()).toBe(false);
    act(() => sunOrMoon().click());
    expect(dark()).toBe(true);
  });
});

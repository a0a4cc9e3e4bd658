// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import type { ProjectSession, RecentProjectEntry, RecentProjects } from "../../project/session";
import { WelcomeScreen } from "./WelcomeScreen";

const t = testRoot();

const NOVEL: RecentProjectEntry = {
  path: "/home/u/Novel.qlmr",
  name: "Novel.qlmr",
  savedAt: "2026-03-04T12:00:00.000Z",
  meta: { tracks: 2, chapters: 3, scenes: 12, words: 4500 },
};
const GONE: RecentProjectEntry = { path: "/home/u/Gone.qlmr", name: "Gone.qlmr", savedAt: "2026-01-01T00:00:00.000Z", notFound: true };

function recentOf(list: RecentProjectEntry[]): RecentProjects & { refresh: ReturnType<typeof vi.fn> } {
  const listeners = new Set<() => void>();
  let entries = list;
  return {
    entries: () => entries,
    subscribe: (l) => (listeners.add(l), () => listeners.delete(l)),
    refresh: vi.fn(async () => {}),
    forgetRecent: async (path) => {
      entries = entries.filter((e) => e.path !== path);
      for (const l of listeners) l();
    },
  };
}

function draw(list: RecentProjectEntry[], catalogue?: React.ReactNode) {
  const recent = recentOf(list);
  const session = {
    recent,
    open: vi.fn(async () => {}),
    openPath: vi.fn(async () => {}),
    openRecent: vi.fn(async () => {}),
    renameProject: vi.fn(async () => null),
  };
  const reveal = vi.fn(async () => true);
  act(() =>
    t.root.render(
      <WelcomeScreen
        session={session as unknown as ProjectSession}
        onNewProject={() => {}}
        onGuide={() => {}}
        reveal={reveal}
        catalogue={catalogue}
        locale="en-GB"
      />,
    ),
  );
  return { recent, session, reveal };
}

const tile = (path: string) => t.host.querySelector<HTMLElement>(`[data-recent-path="${path}"]`)!;
const buttonIn = (el: Element, text: string) => [...el.querySelectorAll("button")].find((b) => b.textContent?.trim() === text);

describe("the Welcome screen's recent projects", () => {
  it("with none, says where they will come from", () => {
    draw([]);
    expect(t.host.textContent).toContain("No recent projects yet. Files you open or save will appear here.");
  });

  it("shows each file's name, summary and date, and refreshes the list while it shows", () => {
    const { recent } = draw([NOVEL, GONE]);
    expect(recent.refresh).toHaveBeenCalled();
    expect(tile(NOVEL.path).textContent).toContain("Novel2 tracks  ·  3 chapters  ·  12 scenes  ·  4,500 wordsEdited 4 Mar 2026");
    expect(tile(NOVEL.path).title).toBe(NOVEL.path);
    expect(tile(GONE.path).textContent).toContain("File not found");
    expect(tile(GONE.path).textContent).not.toContain("Edited");
    expect(tile(GONE.path).title).toBe(`Not found: ${GONE.path}`);
  });

  it("a click opens an existing file; a missing one does not open, has no edit menu, and can still be removed", () => {
    const { session } = draw([NOVEL, GONE]);
    act(() => tile(NOVEL.path).click());
    expect(session.openRecent).toHaveBeenCalledWith({ path: NOVEL.path, name: "Novel.qlmr" }, null);
    act(() => tile(GONE.path).click());
    expect(session.openRecent).toHaveBeenCalledTimes(1);
    expect(tile(GONE.path).querySelector('[aria-label="Rename or show in Finder"]')).toBeNull();
    act(() => tile(GONE.path).querySelector<HTMLButtonElement>('[aria-label="Remove from recents"]')!.click());
    expect(t.host.querySelector(`[data-recent-path="${GONE.path}"]`)).toBeNull();
    expect(session.openRecent).toHaveBeenCalledTimes(1);
  });

  it("the edit menu renames in place and shows the file, without opening it", async () => {
    const { session, reveal } = draw([NOVEL]);
    const menu = () => tile(NOVEL.path).querySelector<HTMLButtonElement>('[aria-label="Rename or show in Finder"]')!;
    act(() => menu().click());
    await act(async () => buttonIn(tile(NOVEL.path), "Show in Finder")!.click());
    expect(reveal).toHaveBeenCalledWith(NOVEL.path);
    act(() => menu().click());
    act(() => buttonIn(tile(NOVEL.path), "Rename project…")!.click());
    const field = tile(NOVEL.path).querySelector("input")!;
    expect(field.value).toBe("Novel");
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, "Winter");
    act(() => void field.dispatchEvent(new Event("input", { bubbles: true })));
    await act(async () => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    expect(session.renameProject).toHaveBeenCalledWith(NOVEL.path, "Winter");
    expect(session.openRecent).not.toHaveBeenCalled();
  });

  it("Story Examples is there but cannot be opened yet, and says so", () => {
    draw([]);
    const examples = buttonIn(t.host, "Story ExamplesStory Examples are not available in this version yet.")!;
    expect(examples.disabled).toBe(true);
  });
});

describe("the Welcome screen's Story Examples", () => {
  it("folds the catalogue under the tiles until its tile opens it, and folds it again", () => {
    draw([NOVEL], <button type="button">Open Hamlet →</button>);
    const toggle = buttonIn(t.host, "Story ExamplesFinished stories that show what Quillmere can really do.")!;
    const section = t.host.querySelector<HTMLElement>(`#${toggle.getAttribute("aria-controls")}`)!;
    // Under the tiles, before the recent projects.
    expect(section.compareDocumentPosition(t.host.querySelector(".qm-welcome-recents")!) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    expect(section.contains(buttonIn(t.host, "Open Hamlet →")!)).toBe(true);
    const folded = (open: boolean) => {
      expect(toggle.getAttribute("aria-expanded")).toBe(String(open));
      expect(section.hasAttribute("inert")).toBe(!open);
      expect(section.classList.contains("is-open")).toBe(open);
    };
    folded(false);
    act(() => toggle.click());
    folded(true);
    act(() => toggle.click());
    folded(false);
  });
});

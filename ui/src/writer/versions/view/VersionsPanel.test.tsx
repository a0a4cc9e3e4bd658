// @vitest-environment jsdom
import { act, useState } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";
import { isTake, type BeatVersion } from "../model/beatVersion";
import { VersionsPanel } from "./VersionsPanel";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

interface Seen {
  lists: BeatVersion[][];
  shown: [string, string][];
}

function Harness(props: { initial: BeatVersion[]; live: string; seen: Seen }) {
  const [list, setList] = useState(props.initial);
  const [live, setLive] = useState(props.live);
  const [current, setCurrent] = useState("<p>opened and edited</p>");
  return (
    <VersionsPanel
      versions={list}
      liveStage={live}
      currentHtml={current}
      openingHtml="<p>opened</p>"
      now={() => 5000}
      onVersionsChange={(l) => {
        props.seen.lists.push(l);
        setList(l);
      }}
      onShowText={(html, stage) => {
        props.seen.shown.push([html, stage]);
        setCurrent(html);
        setLive(stage);
      }}
      onClose={() => {}}
    />
  );
}

function mount(initial: BeatVersion[], live = "draft1"): Seen {
  const seen: Seen = { lists: [], shown: [] };
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(<Harness initial={initial} live={live} seen={seen} />));
  return seen;
}

const button = (text: string) =>
  [...host.querySelectorAll("button")].find((b) => b.textContent?.trim() === text) as HTMLButtonElement | undefined;
const press = (text: string) => act(() => button(text)!.click());

function type(input: HTMLInputElement, value: string) {
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
  act(() => void input.dispatchEvent(new Event("input", { bubbles: true })));
}

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
  vi.restoreAllMocks();
});

describe("VersionsPanel", () => {
  it("starts a new draft from an edited first draft, keeping Draft 1 as opened, and offers to put the changes in it too", () => {
    const seen = mount([]);
    expect(host.textContent).toContain("1 of 8 used");
    expect(button("+ New draft")?.title).toBe("Start Draft 2 as a copy of Draft 1");
    press("+ New draft");
    expect(seen.shown).toEqual([["<p>opened and edited</p>", "draft2"]]);
    expect(seen.lists[0].map((v) => [v.stage, v.html])).toEqual([["draft1", "<p>opened</p>"]]);
    expect(host.textContent).toContain("Draft 1 is kept as it was when you opened this beat. Your changes carry on in Draft 2.");
    press("Put my changes in Draft 1 too");
    expect(seen.lists[1].map((v) => [v.stage, v.html])).toEqual([["draft1", "<p>opened and edited</p>"]]);
  });

  it("warns before a take replaces the oldest of ten, and saves on the second press", () => {
    const takes = Array.from({ length: 10 }, (_, i): BeatVersion => ({ ts: 100 - i, label: `Take ${i}`, html: `<p>${i}</p>` }));
    const seen = mount(takes);
    press("+ Save new take");
    expect(button("Save")?.disabled).toBe(true);
    expect(button("Save")?.title).toBe("Give the take a name first");
    type(host.querySelector('input[aria-label="Name this take"]') as HTMLInputElement, "Quieter");
    press("Save");
    expect(host.textContent).toContain("A beat keeps ten takes. Saving this one removes the oldest, “Take 9”.");
    expect(seen.lists).toEqual([]);
    press("Save and remove oldest");
    const saved = seen.lists[0];
    expect(saved.filter(isTake)).toHaveLength(10);
    expect(saved[0]).toMatchObject({ label: "Quieter", fromStage: "draft1" });
    expect(saved.some((v) => v.label === "Take 9")).toBe(false);
  });

  it("deletes the live draft only on the second press, moving to the highest other draft", () => {
    const seen = mount(
      [
        { ts: 2, label: "Draft 2", html: "<p>two</p>", stage: "draft2" },
        { ts: 1, label: "Draft 1", html: "<p>one</p>", stage: "draft1" },
      ],
      "draft3",
    );
    expect(host.textContent).toContain("3 of 8 used");
    act(() => (host.querySelector('button[aria-label="Delete Draft 3"]') as HTMLButtonElement).click());
    expect(host.textContent).toContain("Draft 3 and everything written in it go, and you move to Draft 2.");
    expect(seen.shown).toEqual([]);
    press("Delete draft");
    expect(seen.shown).toEqual([["<p>two</p>", "draft2"]]);
    expect(seen.lists[0].map((v) => v.stage)).toEqual(["draft1"]);
  });

  it.each([
    ["with Draft 8 live", [], "draft8"],
    ["with Draft 8 saved", [{ ts: 1, label: "Draft 8", html: "<p>8</p>", stage: "draft8" }], "draft2"],
  ])("stops offering new drafts %s", (_, list, live) => {
    mount(list as BeatVersion[], live);
    expect(host.textContent).toContain("8 drafts is the limit for one beat.");
    expect(button("+ New draft")).toBeUndefined();
  });

  it("tells which earlier drafts are not kept here", () => {
    mount([{ ts: 1, label: "Draft 2", html: "<p>2</p>", stage: "draft2" }], "draft4");
    expect(host.textContent).toContain("Draft 1 and Draft 3 are not saved here.");
  });
});

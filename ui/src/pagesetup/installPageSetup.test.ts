// @vitest-environment jsdom
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge/transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "../bridge/transport";
import { createFakeShell, type FakeShell } from "../bridge/fakeShell";
import { installPageSetup } from "./installPageSetup";
import { hasScrollableAncestor } from "./desktopScrollBar";

let shell: FakeShell;
// Whether the page set-up stopped the last click; the test then stops it anyway, as jsdom cannot navigate.
let stoppedBySetUp = false;

beforeAll(() => {
  expect(installPageSetup(window)).toBe(true);
  window.addEventListener("click", (e) => {
    stoppedBySetUp = e.defaultPrevented;
    e.preventDefault();
  });
});

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  document.body.innerHTML = "";
});

function place(html: string): HTMLElement {
  const box = document.createElement("div");
  box.innerHTML = html;
  document.body.appendChild(box);
  return box;
}

/** Clicks `el`; true when the page set-up stopped the click. */
function click(el: Element): boolean {
  el.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true }));
  return stoppedBySetUp;
}

describe("links in the desktop page", () => {
  it.each([
    ["another site", "https://example.org/a", true, [{ url: "https://example.org/a" }]],
    ["a mail address", "mailto:me@example.org", true, [{ url: "mailto:me@example.org" }]],
    ["a telephone number", "tel:+4412345", true, []],
    ["a page of the application", "/clinic", false, []],
    ["the page's own origin", `${location.origin}/names`, false, []],
  ])("%s: stopped %s, opened outside as %j", (_what, href, stopped, opened) => {
    const box = place(`<a href="${href}"><span>go</span></a>`);
    expect(click(box.querySelector("span")!)).toBe(stopped);
    expect(shell.callsOf("plugin:opener|open_url")).toEqual(opened);
  });

  it("leaves a click someone already handled alone", () => {
    const box = place(`<a href="https://example.org/"><b>go</b></a>`);
    box.querySelector("b")!.addEventListener("click", (e) => e.preventDefault());
    click(box.querySelector("b")!);
    expect(shell.callsOf("plugin:opener|open_url")).toEqual([]);
  });

  it("opens the link once however often the set-up is asked for", () => {
    expect(installPageSetup(window)).toBe(false);
    click(place(`<a href="https://example.org/">go</a>`).querySelector("a")!);
    expect(shell.callsOf("plugin:opener|open_url")).toHaveLength(1);
  });
});

describe("browser habits", () => {
  it("stops the browser's context menu while an editor still hears the event", () => {
    const editor = place(`<div class="editor">text</div>`).querySelector(".editor")!;
    const heard = vi.fn();
    editor.addEventListener("contextmenu", heard);
    const e = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    editor.dispatchEvent(e);
    expect(heard).toHaveBeenCalled();
    expect(e.defaultPrevented).toBe(true);
  });

  it.each([
    ["the primary button on the strip", "#host-drag-region span", 0, 1],
    ["another button on the strip", "#host-drag-region span", 2, 0],
    ["the primary button elsewhere", ".page", 0, 0],
  ])("%s moves the window %d time(s)", (_what, selector, button, moves) => {
    const box = place(`<div id="host-drag-region"><span>title</span></div><div class="page">page</div>`);
    box.querySelector(selector)!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button }));
    expect(shell.callsOf("plugin:window|start_dragging")).toHaveLength(moves);
  });
});

describe("the wheel help", () => {
  function sized(el: HTMLElement, scrollHeight: number, clientHeight: number, overflowY: string) {
    el.style.overflowY = overflowY;
    Object.defineProperty(el, "scrollHeight", { value: scrollHeight });
    Object.defineProperty(el, "clientHeight", { value: clientHeight });
  }

  it.each([
    ["inside a side panel that scrolls", "auto", 600, 300, true],
    ["inside a panel that scrolls by a hair only", "auto", 302, 300, false],
    ["inside a panel whose overflow is hidden", "hidden", 600, 300, false],
    ["inside a panel that always shows its bar", "scroll", 600, 300, true],
  ])("%s: leaves the wheel to it %s", (_what, overflowY, scrollHeight, clientHeight, left) => {
    const box = place(`<div class="panel"><p>line</p></div>`);
    sized(box.querySelector(".panel")!, scrollHeight, clientHeight, overflowY);
    expect(hasScrollableAncestor(box.querySelector("p"), window)).toBe(left);
  });
});

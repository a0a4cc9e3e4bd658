// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { createBeatVersionStore } from "../versions/beatVersionStore";
import { beatWriterVersions } from "../versions/beatWriterVersions";
import type { BeatVersion } from "../versions/model/beatVersion";
import { beatIdSpan, stripBeatIdMarker } from "../model/finalizeNoteHtml";
import { BeatWriter } from "./BeatWriter";
import type { BeatWriterRequest } from "../model/beatWriterRequest";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const BEAT = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";

let root: Root | null = null;
let host: HTMLDivElement;

beforeEach(() => {
  // The editor's formatting commands are the browser's; the tests here never need them.
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
  vi.useRealTimers();
});

/** A Beat Writer over a card with `note` and `status`, its versions kept in a memory store. */
function open(note: string, status: string | null) {
  const store = createBeatVersionStore({
    storage: new MemoryStorage(),
    readJson: async () => null,
    writeJson: async () => {},
    namespace: () => "ns-1",
    desktop: true,
  });
  const notes: string[] = [];
  const statuses: string[] = [];
  const request: BeatWriterRequest = {
    note,
    onNoteChange: (html) => notes.push(html),
    status,
    onStatusChange: (s) => statuses.push(s),
    slotIdx: 0,
    stackIdx: -1,
  };
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() =>
    root!.render(<BeatWriter request={request} onClose={() => {}} versions={beatWriterVersions(store, () => 1_700_000_000_000)} />),
  );
  const editor = host.querySelector<HTMLDivElement>(".bw-editor")!;
  const list = (): BeatVersion[] => store.readNow(BEAT);
  return { editor, notes, statuses, list };
}

function type(editor: HTMLElement, html: string) {
  act(() => {
    editor.innerHTML = html;
    editor.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function button(label: string | RegExp): HTMLButtonElement {
  const found = [...host.querySelectorAll("button")].find((b) =>
    typeof label === "string" ? b.textContent === label : label.test(b.textContent ?? ""),
  );
  if (!found) throw new Error(`no button ${label}`);
  return found;
}

const click = (label: string | RegExp) => act(() => button(label).click());

function setField(el: HTMLInputElement, value: string) {
  act(() => {
    const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
    set.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("drafts and takes in the Beat Writer", () => {
  it("keeps a take of the text typed, counted on the toolbar button, and the card keeps the beat id", () => {
    const { editor, notes, list } = open(`${beatIdSpan(BEAT)}<p>First words.</p>`, "draft1");
    expect(button(/^Versions/).textContent).toBe("Versions");
    click("Versions");
    type(editor, "<p>First words, and more.</p>");
    click("+ Save new take");
    setField(host.querySelector<HTMLInputElement>('[aria-label="Name this take"]')!, "Quieter");
    click("Save");
    expect(list().map((v) => [v.label, v.html, v.fromStage])).toEqual([["Quieter", "<p>First words, and more.</p>", "draft1"]]);
    expect(button(/^Versions/).textContent).toBe("Versions 1");
    expect(notes.at(-1)).toBe(`${beatIdSpan(BEAT)}<p>First words, and more.</p>`);
  });

  it("moves the text to a new draft: the old draft kept as opened, the card's status the new draft, the note committed at once", () => {
    const { editor, notes, statuses, list } = open(`${beatIdSpan(BEAT)}<p>A</p>`, "wip");
    type(editor, "<p>B</p>");
    click(/^Versions/);
    click("+ New draft");
    expect(statuses).toEqual(["draft2"]);
    expect(list().map((v) => [v.stage, v.html])).toEqual([["draft1", "<p>A</p>"]]);
    expect(stripBeatIdMarker(notes.at(-1)!)).toBe("<p>B</p>");
    expect(host.textContent).toContain("Draft 1 is kept as it was when you opened this beat. Your changes carry on in Draft 2.");
  });

  it("a second new draft keeps the first draft's own text, not the text at opening", () => {
    const { editor, statuses, list } = open(`${beatIdSpan(BEAT)}<p>A</p>`, "draft1");
    click(/^Versions/);
    type(editor, "<p>B</p>");
    click("+ New draft");
    type(editor, "<p>C</p>");
    click("+ New draft");
    expect(statuses).toEqual(["draft2", "draft3"]);
    const drafts = Object.fromEntries(
      list()
        .filter((v) => v.stage)
        .map((v) => [v.stage, v.html]),
    );
    expect(drafts).toEqual({ draft1: "<p>A</p>", draft2: "<p>B</p>" });
    expect(editor.innerHTML).toBe("<p>C</p>");
  });

  it("making an earlier draft live shows its saved text", () => {
    const { editor, statuses } = open(`${beatIdSpan(BEAT)}<p>A</p>`, "draft1");
    click(/^Versions/);
    click("+ Blank draft");
    expect(editor.textContent).toBe("");
    type(editor, "<p>Fresh</p>");
    click("Make Draft 1 live");
    expect(statuses).toEqual(["draft2", "draft1"]);
    expect(editor.innerHTML).toBe("<p>A</p>");
  });

  it("Escape closes the panel before the Beat Writer", () => {
    const { editor } = open(`${beatIdSpan(BEAT)}<p>A</p>`, null);
    click(/^Versions/);
    act(() => editor.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(host.querySelector('[aria-label="Drafts & takes"]')).toBeNull();
    expect(host.querySelector(".bw-editor")).not.toBeNull();
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { createBeatVersionStore } from "../../versions/beatVersionStore";
import { beatWriterVersions } from "../../versions/beatWriterVersions";
import { beatIdSpan } from "../../model/finalizeNoteHtml";
import { BeatWriter } from "../../view/BeatWriter";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const BEAT = "6c1d2e3f-4a5b-4c6d-8e7f-a0b1c2d3e4f5";

let root: Root | null = null;
let host: HTMLDivElement;

beforeEach(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
  vi.useRealTimers();
});

function open(note: string) {
  const store = createBeatVersionStore({
    storage: new MemoryStorage(),
    readJson: async () => null,
    writeJson: async () => {},
    namespace: () => "ns-1",
    desktop: true,
  });
  const notes: string[] = [];
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() =>
    root!.render(
      <BeatWriter
        request={{ note, onNoteChange: (html) => notes.push(html), slotIdx: 0, stackIdx: -1 }}
        onClose={() => {}}
        versions={beatWriterVersions(store, () => 1_700_000_000_000)}
      />,
    ),
  );
  const editor = host.querySelector<HTMLDivElement>(".bw-editor")!;
  return { editor, notes, versions: () => store.readNow(BEAT) };
}

const button = (label: string) => [...host.querySelectorAll("button")].find((b) => b.textContent === label)!;
const click = (label: string) => act(() => button(label).click());
function type(editor: HTMLElement, html: string) {
  act(() => {
    editor.innerHTML = html;
    editor.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("Changes in the Beat Writer", () => {
  it("shows what was typed since opening in place of the editor", () => {
    const { editor } = open(`${beatIdSpan(BEAT)}<p>the cat sat</p>`);
    click("Changes");
    expect(host.querySelector(".bw-changes-note")?.textContent).toContain("No changes yet.");
    click("Continue editing");
    type(editor, "<p>the dog sat</p><p>A new line &amp; more.</p>");
    click("Changes");
    expect(editor.hidden).toBe(true);
    const body = host.querySelector(".bw-changes-body")!;
    expect([...body.querySelectorAll("ins, del")].map((e) => `${e.tagName}:${e.textContent}`)).toEqual([
      "INS:dog",
      "DEL:cat",
      "INS:A new line & more.",
    ]);
    click("Keep changes");
    expect(host.querySelector(".bw-changes")).toBeNull();
    expect(editor.hidden).toBe(false);
  });

  it("says so for an empty note", () => {
    open("");
    click("Changes");
    expect(host.querySelector(".bw-changes-note")?.textContent).toBe("Nothing to compare. This note is empty.");
  });

  it("reverting and closing at once hands back the note as it was and keeps no Before edits copy", () => {
    const { editor, notes, versions } = open(`${beatIdSpan(BEAT)}<p>Harbour at dawn.</p>`);
    type(editor, "<p>Harbour at dusk, and rain.</p>");
    // The edit reaches the card first, so the revert has something to undo there.
    act(() => vi.advanceTimersByTime(5000));
    expect(notes.at(-1)).toContain("dusk");
    click("Changes");
    click("Revert to original");
    expect(editor.textContent).toBe("Harbour at dawn.");
    act(() => root!.unmount());
    root = null;
    expect(notes.at(-1)).toContain("<p>Harbour at dawn.</p>");
    expect(versions().filter((v) => v.label === "Before edits")).toEqual([]);
  });
});

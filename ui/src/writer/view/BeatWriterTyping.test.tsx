// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { BeatWriter } from "./BeatWriter";
import { editorIsBlank } from "../editing/editorDom";
import type { BeatWriterRequest } from "../model/beatWriterRequest";
import { stripBeatIdMarker } from "../model/finalizeNoteHtml";
import { GAP_CLASS } from "../model/resolveGapInHtml";

const t = testRoot(() => {
  // The editor's formatting commands are the browser's; the tests here never need them.
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

/** A Beat Writer over a card with `note`; what it hands back, and the flush a save runs first. */
function open(note: string, extra: Partial<BeatWriterRequest> = {}) {
  const notes: string[] = [];
  const flushes: (() => void)[] = [];
  const request: BeatWriterRequest = { note, onNoteChange: (html) => notes.push(html), slotIdx: 0, stackIdx: -1, ...extra };
  const addFlushHook = (flush: () => void) => {
    flushes.push(flush);
    return () => flushes.splice(flushes.indexOf(flush), 1);
  };
  act(() => t.root.render(<BeatWriter request={request} onClose={() => {}} addFlushHook={addFlushHook} />));
  const editor = t.host.querySelector<HTMLDivElement>(".bw-editor")!;
  const type = (html: string) =>
    act(() => {
      editor.innerHTML = html;
      editor.dispatchEvent(new Event("input", { bubbles: true }));
    });
  const count = () => t.host.querySelector(".bw-count")?.textContent;
  return { editor, notes, type, count, save: () => flushes.forEach((f) => f()) };
}

describe("typing in the Beat Writer", () => {
  it("a save right after a key press hands back the latest text, though the counts wait for a pause", () => {
    const w = open("<p>One two.</p>");
    w.type("<p>One two three four.</p>");
    w.save();
    expect(w.notes.map(stripBeatIdMarker)).toEqual(["<p>One two three four.</p>"]);
    expect(w.count()).toBe("2 words in note");
    act(() => vi.advanceTimersByTime(1000));
    expect(w.count()).toBe("4 words in note");
  });

  it("a repeated cue in a script is marked once typing pauses, and the card never stores the mark", () => {
    const w = open('<p class="s-char">ANNA</p><p class="s-dial">Hi.</p>', { beatStyle: "script" });
    w.type('<p class="s-char">ANNA</p><p class="s-dial">Hi.</p><p class="s-char">ANNA</p>');
    const marked = () => [...w.editor.children].map((p) => p.hasAttribute("data-auto-contd"));
    expect(marked()).toEqual([false, false, false]);
    act(() => vi.advanceTimersByTime(1000));
    expect(marked()).toEqual([false, false, true]);
    w.save();
    expect(stripBeatIdMarker(w.notes.at(-1)!)).toBe('<p class="s-char">ANNA</p><p class="s-dial">Hi.</p><p class="s-char">ANNA</p>');
  });
});

describe("a blank editor", () => {
  it.each([
    ["no text", "<p><br></p>", true],
    ["white space and zero-width spaces only", "<p> \u200B\u00a0</p><p>\n</p>", true],
    ["a word", "<p>word</p>", false],
    ["a word after empty paragraphs", "<p><br></p><p> </p><p><em>x</em></p>", false],
    ["a gap", `<p><span class="${GAP_CLASS}" contenteditable="false"></span></p>`, false],
    ["a story marker", '<p><span class="beat-marker"></span></p>', false],
    ["a rule", "<hr>", false],
  ])("%s: %s", (_name, html, blank) => {
    const root = document.createElement("div");
    root.innerHTML = html;
    expect(editorIsBlank(root)).toBe(blank);
  });
});

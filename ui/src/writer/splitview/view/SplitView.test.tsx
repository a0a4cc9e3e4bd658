// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { BeatWriter } from "../../view/BeatWriter";
import type { BeatWriterRequest, NavBeat } from "../../model/beatWriterRequest";
import { extractBeatId } from "../../model/finalizeNoteHtml";
import type { BeatVersion } from "../../versions/model/beatVersion";
import type { WritingStyle } from "../../model/writingStyleCss";

const t = testRoot(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

const MAIN_NOTE = '<span data-beat-id="main-1" style="display:none"></span><p>The ferry left at dawn.</p>';

const NAV: NavBeat[] = [
  { slotIdx: 0, stackIdx: -1, label: "01", title: "The crossing" },
  { slotIdx: 1, stackIdx: -1, label: "02", title: "Harbour" },
  { slotIdx: 1, stackIdx: 0, label: "02.1", title: "" },
];

/** A Beat Writer on slot 0 whose planner can open slot 1 with `otherNote`; what each card is handed, and the versions left behind. */
function open(otherNote: string, options: { versions?: BeatVersion[]; exists?: boolean; otherStyle?: WritingStyle } = {}) {
  const main: string[] = [];
  const other: string[] = [];
  const left: { beatId: string; opening: string; current: string }[] = [];
  const flushes: (() => void)[] = [];
  let closed = false;
  const request: BeatWriterRequest = {
    note: MAIN_NOTE,
    onNoteChange: (html) => main.push(html),
    title: "The crossing",
    slotIdx: 0,
    stackIdx: -1,
    navSeq: NAV,
    onBuildSplitRequest: (slot, stack) =>
      slot === 1 && stack === -1
        ? {
            note: otherNote,
            onNoteChange: (html) => other.push(html),
            title: "Harbour",
            slotIdx: 1,
            stackIdx: -1,
            beatStyle: options.otherStyle,
          }
        : null,
  };
  const versions = {
    exist: () => options.exists ?? false,
    leave: (beatId: string, opening: string, current: string) => left.push({ beatId, opening, current }),
    open: () => ({ list: options.versions ?? [] }),
    save: () => {},
  };
  const addFlushHook = (flush: () => void) => {
    flushes.push(flush);
    return () => flushes.splice(flushes.indexOf(flush), 1);
  };
  act(() =>
    t.root.render(<BeatWriter request={request} onClose={() => (closed = true)} addFlushHook={addFlushHook} versions={versions} />),
  );
  const buttons = (selector: string) => [...t.host.querySelectorAll<HTMLButtonElement>(selector)];
  const click = (selector: string, text: string) => {
    const b = buttons(selector).find((x) => x.textContent?.includes(text));
    if (!b) throw new Error(`no button ${text}`);
    act(() => b.click());
  };
  const pane = () => t.host.querySelector<HTMLDivElement>(".bw-split-editor");
  return {
    main,
    other,
    left,
    pane,
    splitTool: () => buttons(".bw-toolbar button").find((b) => b.textContent?.includes("Split View")),
    chooseBeat: (title: string) => {
      click(".bw-toolbar button", "Split View");
      click(".bw-split-choice", title);
    },
    click,
    type: (html: string) =>
      act(() => {
        const el = pane()!;
        el.innerHTML = html;
        el.dispatchEvent(new Event("input", { bubbles: true }));
      }),
    wait: (ms: number) => act(() => vi.advanceTimersByTime(ms)),
    save: () => flushes.forEach((f) => f()),
    closeWriter: () => {
      click(".bw-close", "");
      expect(closed).toBe(true);
      // The planner takes the Beat Writer off the page.
      act(() => t.root.render(<div />));
    },
  };
}

const idSpan = (id: string) => `<span data-beat-id="${id}" style="display:none"></span>`;

describe("the second pane's hand-back", () => {
  it.each([
    ["a note that had an id keeps it when emptied", `${idSpan("other-1")}<p>Gulls.</p>`, "<p><br></p>", [idSpan("other-1")]],
    ["a note without an id gains one with its first words", "", "<p>Gulls wheel.</p>", ["minted:<p>Gulls wheel.</p>"]],
    ["an emptied note without an id and without versions stores no id", "<p>Gulls.</p>", "<p><br></p>", [""]],
  ])("%s", (_name, note, typed, handed) => {
    const w = open(note);
    w.chooseBeat("Harbour");
    w.type(typed);
    w.wait(1999);
    expect(w.other).toEqual([]);
    w.wait(1);
    const shown = w.other.map((html) => {
      const id = extractBeatId(html);
      return id && id !== "other-1" ? `minted:${html.replace(idSpan(id), "")}` : html;
    });
    expect(shown).toEqual(handed);
    expect(w.main).toEqual([]);
  });

  it("an emptied note without an id keeps the id its kept versions belong to", () => {
    const w = open("<p>Gulls.</p>", { exists: true });
    w.chooseBeat("Harbour");
    w.type("<p><br></p>");
    w.wait(2000);
    expect(w.other).toHaveLength(1);
    expect(extractBeatId(w.other[0])).not.toBeNull();
  });

  it("a card opened and closed untouched is handed nothing and keeps no copy", () => {
    const w = open("");
    w.chooseBeat("Harbour");
    w.click(".bw-split-close", "");
    expect(w.pane()).toBeNull();
    expect(w.other).toEqual([]);
    expect(w.left).toEqual([]);
  });

  it("closing the pane hands its prose back at once and keeps the text at opening under its own beat id", () => {
    const w = open(`${idSpan("other-1")}<p>Gulls.</p>`);
    w.chooseBeat("Harbour");
    w.type("<p>Gulls wheel.</p>");
    w.click(".bw-split-close", "");
    expect(w.other).toEqual([`${idSpan("other-1")}<p>Gulls wheel.</p>`]);
    expect(w.left).toEqual([{ beatId: "other-1", opening: "<p>Gulls.</p>", current: "<p>Gulls wheel.</p>" }]);
    expect(w.splitTool()?.textContent).toBe("Split View");
  });

  it("a save's flush and closing the Beat Writer hand back the second pane with the main one", () => {
    const w = open(`${idSpan("other-1")}<p>Gulls.</p>`);
    w.chooseBeat("Harbour");
    w.type("<p>Gulls wheel.</p>");
    w.save();
    expect(w.other).toEqual([`${idSpan("other-1")}<p>Gulls wheel.</p>`]);
    w.type("<p>Gulls wheel and cry.</p>");
    w.closeWriter();
    expect(w.other.at(-1)).toBe(`${idSpan("other-1")}<p>Gulls wheel and cry.</p>`);
    expect(w.left.map((l) => l.beatId)).toEqual(["other-1"]);
  });

  it("a screenplay in the pane marks its repeated cue, and the card never stores the mark", () => {
    const script = '<p class="s-char">ANNA</p><p class="s-dial">Hi.</p><p class="s-char">ANNA</p>';
    const w = open(`${idSpan("other-1")}${script}`, { otherStyle: "script" });
    w.chooseBeat("Harbour");
    expect([...w.pane()!.children].map((p) => p.hasAttribute("data-auto-contd"))).toEqual([false, false, true]);
    w.type(`${w.pane()!.innerHTML}<p class="s-dial">Again.</p>`);
    w.save();
    expect(w.other).toEqual([`${idSpan("other-1")}${script}<p class="s-dial">Again.</p>`]);
  });

  it("choosing another beat first hands back the pane already open", () => {
    const w = open(`${idSpan("other-1")}<p>Gulls.</p>`);
    w.chooseBeat("Harbour");
    w.type("<p>Gulls wheel.</p>");
    expect(w.splitTool()?.textContent).toBe("Close Split View");
    w.click(".bw-toolbar button", "Close Split View");
    expect(w.other).toEqual([`${idSpan("other-1")}<p>Gulls wheel.</p>`]);
  });
});

describe("opening split view", () => {
  it("Alt+Shift+V opens the chooser from the main pane and closes the second pane from inside it", () => {
    const w = open(`${idSpan("other-1")}<p>Gulls.</p>`);
    const chord = (target: Element) =>
      act(() => {
        target.dispatchEvent(new KeyboardEvent("keydown", { key: "V", code: "KeyV", altKey: true, shiftKey: true, bubbles: true }));
      });
    chord(t.host.querySelector(".bw-editor")!);
    w.click(".bw-split-choice", "Harbour");
    w.type("<p>Gulls wheel.</p>");
    chord(w.pane()!);
    expect(w.pane()).toBeNull();
    expect(w.other).toEqual([`${idSpan("other-1")}<p>Gulls wheel.</p>`]);
  });

  it("a beat the planner cannot build opens no pane", () => {
    const w = open("");
    w.click(".bw-toolbar button", "Split View");
    w.click(".bw-split-choice", "Untitled");
    expect(w.pane()).toBeNull();
    expect(t.host.querySelector(".bw-split-chooser")).not.toBeNull();
  });

  it("a draft opens read-only, titled with its label and the beat's title", () => {
    const draft: BeatVersion = { ts: 5, label: "Draft 1 · 1 Mar", html: "<p>An older dawn.</p>", stage: "draft1" };
    const w = open("", { versions: [draft] });
    w.click(".bw-toolbar button", "Split View");
    w.click(".bw-split-choice-draft", "Draft 1");
    const pane = w.pane()!;
    expect(pane.isContentEditable || pane.getAttribute("contenteditable") === "true").toBe(false);
    expect(pane.textContent).toBe("An older dawn.");
    expect(t.host.querySelector(".bw-split-title")?.textContent).toBe("Draft 1 · 1 Mar · The crossing");
  });

  it("is not offered when the planner gives no way to open another beat", () => {
    act(() => t.root.render(<BeatWriter request={{ note: "", onNoteChange: () => {}, slotIdx: 0 }} onClose={() => {}} />));
    const labels = [...t.host.querySelectorAll(".bw-toolbar button")].map((b) => b.textContent);
    expect(labels.some((l) => l?.includes("Split View"))).toBe(false);
  });
});

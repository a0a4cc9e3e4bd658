// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { ObjectsStore, proseObjectsOf } from "../../../planner/objects";
import type { BeatWriterRequest } from "../../model";
import { BeatWriter } from "../../view/BeatWriter";
import { ProseObjectsContext } from "./useProseObjects";

const t = testRoot(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

/** A Beat Writer on card "uid-1" over a store holding a key (on the card) and a locket (not). */
function open(note: string, more: Partial<BeatWriterRequest> = {}, withObjects = true) {
  const store = new ObjectsStore({ markUnsaved: () => {} });
  void store.owner().receive(
    {
      objects: [
        { id: "key", name: "Brass key", kind: "key", cardUids: ["uid-1"] },
        { id: "locket", name: "Locket", cardUids: ["uid-9"] },
      ],
    },
    { namespace: "ns", record: {} } as never,
  );
  const request: BeatWriterRequest = { note, onNoteChange: () => {}, slotIdx: 0, stackIdx: -1, cardUid: "uid-1", chars: [], ...more };
  const writer = <BeatWriter request={request} onClose={() => {}} />;
  act(() =>
    t.root.render(
      withObjects ? <ProseObjectsContext.Provider value={proseObjectsOf(store)}>{writer}</ProseObjectsContext.Provider> : writer,
    ),
  );
  return { store, editor: t.host.querySelector<HTMLDivElement>(".bw-editor")! };
}

const $$ = (css: string) => [...document.querySelectorAll<HTMLElement>(css)];
const texts = (css: string) => $$(css).map((e) => e.textContent);
const onCard = (store: ObjectsStore, uid = "uid-1") =>
  store
    .objects()
    .filter((o) => o.cardUids.includes(uid))
    .map((o) => o.name);
const buttonNamed = (name: string, within: ParentNode = document) =>
  [...within.querySelectorAll<HTMLButtonElement>("button")].find((b) => b.textContent?.trim() === name);

function selectPhrase(editor: HTMLElement, phrase: string) {
  const walker = document.createTreeWalker(editor, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode() as Text | null; n; n = walker.nextNode() as Text | null) {
    const at = n.data.indexOf(phrase);
    if (at < 0) continue;
    const range = document.createRange();
    range.setStart(n, at);
    range.setEnd(n, at + phrase.length);
    document.getSelection()!.removeAllRanges();
    document.getSelection()!.addRange(range);
    return;
  }
  throw new Error(`no ${phrase}`);
}

function tagMenu(editor: HTMLElement, phrase: string) {
  selectPhrase(editor, phrase);
  act(() => void editor.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true })));
  return document.querySelector<HTMLElement>(".qm-tag-popover");
}

describe("the tag popover's Objects", () => {
  it("offers the named object first, tags it with the phrase as the scene's note, and leaves the prose unmarked", () => {
    const { store, editor } = open("<p>She pocketed the locket and left.</p>", {
      allChars: ["Ada"],
      slotMotivations: {},
      onMotivationsChange: () => {},
    });
    const popover = tagMenu(editor, "pocketed the locket")!;
    act(() => buttonNamed("Objects 2", popover)!.click());
    expect(texts(".qm-tag-objects h5")).toEqual(["Named in the selection", "Other objects"]);
    expect(texts(".qm-tag-objects li button")).toEqual(["Locket", "Brass keyon this scene", "New object “pocketed the locket”"]);
    act(() => buttonNamed("Locket")!.click());
    expect(document.querySelector(".qm-tag-popover")).toBeNull();
    expect(onCard(store)).toEqual(["Brass key", "Locket"]);
    expect(store.objects()[1].steps["uid-1"]?.note).toBe("pocketed the locket");
    expect(editor.querySelector(".beat-marker")).toBeNull();
  });

  it("makes a new object named by the phrase, without a note when the switch is off", () => {
    const { store, editor } = open("<p>An old lantern swung.</p>", {
      allChars: ["Ada"],
      slotMotivations: {},
      onMotivationsChange: () => {},
    });
    const popover = tagMenu(editor, "old lantern")!;
    act(() => buttonNamed("Objects 2", popover)!.click());
    act(() => popover.querySelector<HTMLInputElement>(".qm-tag-switch input")!.click());
    act(() => buttonNamed("New object “old lantern”")!.click());
    const made = store.objects().find((o) => o.name === "old lantern")!;
    expect(made.cardUids).toEqual(["uid-1"]);
    expect(made.steps).toEqual({});
  });

  it.each([
    ["a card without a uid", { cardUid: null }, true],
    ["a page that supplies no objects", {}, false],
  ])("is not offered on %s", (_, more, withObjects) => {
    const { editor } = open(
      "<p>The locket.</p>",
      { allChars: ["Ada"], slotMotivations: {}, onMotivationsChange: () => {}, ...more },
      withObjects,
    );
    const popover = tagMenu(editor, "locket")!;
    expect(popover.textContent).toContain("Motivations");
    expect(buttonNamed("Objects 2", popover)).toBeUndefined();
  });
});

describe("the scene details' objects", () => {
  it("shows the card's objects as chips that take them out, and suggests the objects the prose names", () => {
    const { store } = open("<p>The locket was cold.</p>");
    expect(texts(".sd-row-objects .sd-chip-name")).toEqual(["Brass key"]);
    act(() => vi.advanceTimersByTime(350));
    const add = document.querySelector<HTMLButtonElement>('.sd-mention-object button[title="Add Locket to this scene (Other)"]');
    act(() => add!.click());
    expect(onCard(store)).toEqual(["Brass key", "Locket"]);
    expect(texts(".sd-mention-object .sd-chip-name")).toEqual([]);
    act(() => document.querySelector<HTMLButtonElement>('.sd-row-objects .sd-chip-x[title="Take it out of this scene"]')!.click());
    expect(onCard(store)).toEqual(["Locket"]);
    expect(texts(".sd-row-objects .sd-chip-name")).toEqual(["Locket"]);
  });

  it("shows no objects row without the page's objects", () => {
    open("<p>The locket.</p>", {}, false);
    expect(document.querySelector(".sd-header")).not.toBeNull();
    expect(document.querySelector(".sd-row-objects")).toBeNull();
  });
});

describe("Scene Context's Objects", () => {
  it("lists the card's objects, tags one by name and takes one out", () => {
    const { store } = open("<p>Text.</p>", { openContext: true });
    const section = $$(".qm-scx-section").find((s) => s.querySelector("summary")?.textContent === "Objects")!;
    expect(texts(".qm-scx-object .qm-scx-entry-char")).toEqual(["Brass key"]);
    const field = section.querySelector<HTMLInputElement>('input[aria-label="Object name…"]')!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, "  locket ");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => buttonNamed("+ Add an object to this scene", section)!.click());
    expect(onCard(store)).toEqual(["Brass key", "Locket"]);
    expect(field.value).toBe("");
    act(() => section.querySelector<HTMLButtonElement>('button[aria-label="Remove Brass key from scene"]')!.click());
    expect(onCard(store)).toEqual(["Locket"]);
    expect(texts(".qm-scx-object .qm-scx-entry-char")).toEqual(["Locket"]);
  });
});

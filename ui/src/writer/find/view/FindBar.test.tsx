// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BeatWriter } from "../../view/BeatWriter";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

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

function open(note: string, findText?: string) {
  const notes: string[] = [];
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() =>
    root!.render(
      <BeatWriter request={{ note, onNoteChange: (h) => notes.push(h), slotIdx: 0, stackIdx: -1, findText }} onClose={() => {}} />,
    ),
  );
  return { editor: host.querySelector<HTMLDivElement>(".bw-editor")!, notes };
}

const q = <T extends HTMLElement>(css: string) => host.querySelector<T>(css);
const button = (label: string) => [...host.querySelectorAll<HTMLButtonElement>(".bw-find button")].find((b) => b.textContent === label)!;
function type(field: HTMLInputElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, value);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
const press = (el: Element, key: string, more: KeyboardEventInit = {}) =>
  act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...more })));

describe("Find & Replace in the Beat Writer", () => {
  it("marks, steps, replaces one and all, and leaves no mark behind when it closes", () => {
    const { editor, notes } = open("<p>The gull and the gull's <b>gu</b>ll cried.</p>");
    press(editor, "f", { ctrlKey: true });
    const field = q<HTMLInputElement>(".bw-find-field")!;
    type(field, "GULL");
    expect(q(".bw-find-count")!.textContent).toBe("1 of 2");
    press(field, "Enter");
    expect(q(".bw-find-count")!.textContent).toBe("2 of 2");
    expect(editor.querySelector("mark.find-hi-current")?.getAttribute("data-find-idx")).toBe("1");
    press(field, "Enter", { shiftKey: true });
    expect(q(".bw-find-count")!.textContent).toBe("1 of 2");

    type(host.querySelectorAll<HTMLInputElement>(".bw-find-field")[1], "tern");
    act(() => button("Replace").click());
    expect(editor.textContent).toBe("The tern and the gull's gull cried.");
    expect(q(".bw-find-count")!.textContent).toBe("1 of 1");
    act(() => button("All").click());
    expect(editor.textContent).toBe("The tern and the tern's gull cried.");
    expect(q(".bw-find-count")!.textContent).toBe("No matches");

    press(field, "Escape");
    expect(q(".bw-find")).toBeNull();
    expect(editor.querySelectorAll("mark")).toHaveLength(0);
    act(() => vi.advanceTimersByTime(5000));
    expect(notes.at(-1)).toContain("The tern and the tern's <b>gu</b>ll cried.");
  });

  it("opens on a request's text", () => {
    const { editor } = open("<p>Harbour lights, harbour wall.</p>", "harbour");
    expect(q(".bw-find")).toBeNull();
    act(() => vi.advanceTimersByTime(300));
    expect(q<HTMLInputElement>(".bw-find-field")!.value).toBe("harbour");
    expect(editor.querySelectorAll("mark.find-hi")).toHaveLength(2);
  });
});

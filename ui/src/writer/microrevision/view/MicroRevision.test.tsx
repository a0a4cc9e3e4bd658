// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { MicroRevision } from "./MicroRevision";

const t = testRoot();
const look = { fontFamily: "Georgia, serif", fontSize: "15px", lineHeight: "1.75", colours: {} };

let editor: HTMLDivElement;
beforeEach(() => {
  editor = document.createElement("div");
  document.body.appendChild(editor);
});
afterEach(() => {
  editor.remove();
  vi.useRealTimers();
});

function open(html: string) {
  editor.innerHTML = html;
  const onEdited = vi.fn();
  const onClose = vi.fn();
  act(() => t.root.render(<MicroRevision editor={editor} look={look} onEdited={onEdited} onClose={onClose} />));
  const view = document.querySelector<HTMLElement>(".mr-view")!;
  const field = () => document.querySelector<HTMLTextAreaElement>(".mr-current")!;
  const key = (target: HTMLElement, k: string) =>
    act(() => void target.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
  return { view, field, key, onEdited, onClose, count: () => document.querySelector(".mr-count")!.textContent };
}

function typeInto(area: HTMLTextAreaElement, text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!;
  act(() => {
    set.call(area, text);
    area.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("Micro-Revision", () => {
  it("moves with the arrow keys and writes an edit of a repeated sentence to the second one", () => {
    const mr = open("<p>It rained. It rained. The end.</p>");
    expect(mr.count()).toBe("1 / 3");
    mr.key(mr.view, "ArrowRight");
    expect(mr.count()).toBe("2 / 3");
    typeInto(mr.field(), "It poured.");
    expect(editor.innerHTML).toBe("<p>It rained. It poured. The end.</p>");
    expect(mr.onEdited).toHaveBeenCalled();
    mr.key(mr.view, "ArrowLeft");
    expect(mr.field().value).toBe("It rained.");
  });

  it("an arrow typed in the field stays in the field; Escape anywhere closes", () => {
    const mr = open("<p>One. Two.</p>");
    mr.key(mr.field(), "ArrowRight");
    expect(mr.count()).toBe("1 / 2");
    mr.key(mr.field(), "Escape");
    expect(mr.onClose).toHaveBeenCalledTimes(1);
  });

  it("a sentence with emphasis is edited and written back", () => {
    const mr = open("<p>She was <em>very</em> tired. Next.</p>");
    typeInto(mr.field(), "She was so tired.");
    expect(editor.innerHTML).toBe("<p>She was <em>so</em> tired. Next.</p>");
  });

  it("plays at the reading pace and stops at the last sentence", () => {
    vi.useFakeTimers();
    const mr = open("<p>One two three four five six seven eight nine. Short one. Last.</p>");
    act(() => document.querySelector<HTMLButtonElement>('button[aria-label="Play"]')!.click());
    act(() => void vi.advanceTimersByTime(2999));
    expect(mr.count()).toBe("1 / 3");
    act(() => void vi.advanceTimersByTime(1));
    expect(mr.count()).toBe("2 / 3");
    act(() => void vi.advanceTimersByTime(1800));
    expect(mr.count()).toBe("3 / 3");
    act(() => void vi.advanceTimersByTime(1800));
    expect(document.querySelector('button[aria-label="Play"]')).not.toBeNull();
  });

  it("a manual move stops playing", () => {
    vi.useFakeTimers();
    const mr = open("<p>One. Two. Three.</p>");
    act(() => document.querySelector<HTMLButtonElement>('button[aria-label="Play"]')!.click());
    mr.key(mr.view, "ArrowRight");
    act(() => void vi.advanceTimersByTime(5000));
    expect(mr.count()).toBe("2 / 3");
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { BeatWriter } from "../../view/BeatWriter";
import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import { stripBeatIdMarker } from "../../model/finalizeNoteHtml";

const t = testRoot(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

const PEEK = { label: "02", title: "Landfall", status: "draft2", chars: ["Tomas"], words: 5 };

describe("the neighbouring beats in the Beat Writer", () => {
  it("hands the typed text back to its card before the next beat opens", () => {
    const events: string[] = [];
    const request: BeatWriterRequest = {
      note: "<p>Before.</p>",
      onNoteChange: (html) => events.push(`note ${stripBeatIdMarker(html)}`),
      slotIdx: 0,
      stackIdx: -1,
      nextPeek: PEEK,
      onNavigateNext: () => events.push("next"),
    };
    act(() => t.root.render(<BeatWriter request={request} onClose={() => {}} />));
    const editor = t.host.querySelector<HTMLDivElement>(".bw-editor")!;
    act(() => {
      editor.innerHTML = "<p>Before and after.</p>";
      editor.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(t.host.querySelector(".bw-peek-prev")).toBeNull();
    const next = t.host.querySelector<HTMLButtonElement>(".bw-peek-next")!;
    expect(next.getAttribute("aria-label")).toBe("Next beat: 02 Landfall");
    act(() => next.click());
    expect(events).toEqual(["note <p>Before and after.</p>", "next"]);
  });
});

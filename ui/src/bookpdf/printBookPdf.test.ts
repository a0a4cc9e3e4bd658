import { afterEach, describe, expect, it, vi } from "vitest";
import { printBookPdf, type BookPdfDeps } from "./printBookPdf";
import type { BookPdfOutcome } from "./model/outcomeOfDone";

interface Scenario {
  label: string;
  picked: string | null;
  startError?: string;
  events: unknown[];
  expected: BookPdfOutcome;
}

const request = { html: "<html>book</html>", widthIn: 5.5, heightIn: 8.5, defaultName: "Act 1: Ashes" };

function fakeShell(s: Scenario) {
  const listeners = new Set<(detail: unknown) => void>();
  const starts: unknown[] = [];
  const picks: string[] = [];
  const deps: BookPdfDeps = {
    pickPath: async (defaultPath) => {
      picks.push(defaultPath);
      return s.picked;
    },
    listen: (event, handler) => {
      expect(event).toBe("book-pdf-done");
      listeners.add(handler);
      return () => listeners.delete(handler);
    },
    start: async (job) => {
      expect(listeners.size).toBe(1);
      starts.push(job);
      if (s.startError) throw s.startError;
      // The outcome arrives later, as an event.
      setTimeout(() => s.events.forEach((e) => [...listeners].forEach((l) => l(e))), 0);
      return null;
    },
  };
  return { deps, listeners, starts, picks };
}

afterEach(() => vi.restoreAllMocks());

describe("printBookPdf", () => {
  it.each<Scenario>([
    { label: "a written PDF", picked: "/h/Act.pdf", events: [{ ok: true, path: "/h/Act.pdf", pages: 3, error: null }], expected: "saved" },
    {
      label: "a print failure",
      picked: "/h/Act.pdf",
      events: [{ ok: false, path: "/h/Act.pdf", pages: 3, error: "The PDF could not be written." }],
      expected: "failed",
    },
    {
      label: "a closed print window",
      picked: "/h/Act.pdf",
      events: [{ ok: false, path: "/h/Act.pdf", pages: 0, error: null }],
      expected: null,
    },
    {
      label: "a later event after the first",
      picked: "/h/Act.pdf",
      events: [
        { ok: false, path: "/h/Act.pdf", pages: 0, error: null },
        { ok: true, path: "/h/Act.pdf", pages: 3, error: null },
      ],
      expected: null,
    },
    { label: "a refused start", picked: "/h/Act.pdf", startError: "That page size is not a book size.", events: [], expected: "failed" },
    { label: "a cancelled save dialog", picked: null, events: [], expected: null },
  ])("resolves $label and leaves no listener", async (s) => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const shell = fakeShell(s);
    expect(await printBookPdf(request, shell.deps)).toBe(s.expected);
    expect(shell.picks).toEqual(["Act 1- Ashes.pdf"]);
    expect(shell.listeners.size).toBe(0);
    if (s.picked === null) {
      expect(shell.starts).toEqual([]);
    } else {
      expect(shell.starts).toEqual([{ html: request.html, path: s.picked, widthIn: 5.5, heightIn: 8.5 }]);
    }
    if (s.startError) expect(errors).toHaveBeenCalledWith("Print PDF error:", s.startError);
    else expect(errors).not.toHaveBeenCalled();
  });
});

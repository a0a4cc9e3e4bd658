// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import runtimeSource from "../../../public/print/book-runtime.js?raw";
import { printRuntimeTags, type PrintLayout } from "./printRuntimeTags";

interface PagedHooks {
  before(): Promise<void>;
  after(flow: { total: number }): void;
}

// Loads a print document's head the way the print window does and runs the
// static runtime over it, with the shell's handler recording the calls.
function runDocument(layout: PrintLayout) {
  const calls: unknown[] = [];
  const w = window as unknown as Record<string, unknown>;
  w.webkit = { messageHandlers: { ipc: { postMessage: async (m: unknown) => void calls.push(m) } } };
  delete w.PagedConfig;
  document.head.innerHTML = printRuntimeTags(layout);
  const scripts = [...document.head.querySelectorAll("script[src]")].map((s) => s.getAttribute("src"));
  new Function(runtimeSource)();
  return { calls, scripts, paged: w.PagedConfig as PagedHooks | undefined };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

afterEach(() => vi.restoreAllMocks());

describe("print runtime", () => {
  it("reports a drawn document's own page count once it has loaded", async () => {
    const doc = runDocument({ layout: "fixed", pages: 3 });
    expect(doc.scripts).toEqual(["/print/book-runtime.js"]);
    expect(doc.paged).toBeUndefined();
    await settle();
    expect(doc.calls).toEqual([{ cmd: "book_pdf_print", args: { pages: 3 } }]);
  });

  it("lets the pagination engine lay the book out after the fonts and reports its total once", async () => {
    const doc = runDocument({ layout: "paged" });
    expect(doc.scripts).toEqual(["/print/book-runtime.js", "/vendor/pagedjs/paged.polyfill.min.js"]);
    await settle();
    expect(doc.calls).toEqual([]);
    await doc.paged!.before();
    doc.paged!.after({ total: 212 });
    doc.paged!.after({ total: 214 });
    await settle();
    expect(doc.calls).toEqual([{ cmd: "book_pdf_print", args: { pages: 212 } }]);
  });

  it.each([
    ["a negative count", -4, 0],
    ["a fractional count", 2.6, 3],
    ["an enormous count", 1e12, 4294967295],
  ])("sends %s as a whole page count the shell accepts", async (_label, pages, sent) => {
    const doc = runDocument({ layout: "fixed", pages });
    await settle();
    expect(doc.calls).toEqual([{ cmd: "book_pdf_print", args: { pages: sent } }]);
  });
});

import { describe, expect, it, vi } from "vitest";
import type { BookPdfDeps } from "../bookpdf";
import { printInBand } from "./printInBand";

// A shell whose print window lays the book out at a page count that depends on the inside margin it was set with.
function shell(pagesAt: (insideIn: number) => number, picked: string | null = "/home/ann/book.pdf") {
  let handler: ((detail: unknown) => void) | null = null;
  const starts: { path: string; inside: number }[] = [];
  const deps: BookPdfDeps = {
    pickPath: vi.fn(async () => picked),
    listen: (_event, h) => {
      handler = h;
      return () => (handler = null);
    },
    start: async (job) => {
      const inside = Number(job.html);
      starts.push({ path: job.path, inside });
      queueMicrotask(() => handler?.({ ok: true, path: job.path, pages: pagesAt(inside), error: null }));
    },
  };
  return { deps, starts };
}

const make = (insideIn: number) => ({ html: String(insideIn), widthIn: 6, heightIn: 9, defaultName: "Harbour Lights" });

describe("a print-ready book and its spine-side margin", () => {
  it.each<[string, (inside: number) => number, number[]]>([
    ["a short book prints once at the first margin", () => 149, [0.375]],
    ["a longer book prints again at its band's margin", (inside) => (inside < 0.5 ? 290 : 298), [0.375, 0.5]],
    [
      "a book that grows into the next band with the wider margin goes on",
      (inside) => (inside < 0.5 ? 290 : inside < 0.625 ? 302 : 303),
      [0.375, 0.5, 0.625],
    ],
    ["a count that flip-flops at a band's edge stops after four passes", (inside) => (inside < 0.5 ? 151 : 150), [0.375, 0.5, 0.375, 0.5]],
  ])("%s", async (_what, pagesAt, margins) => {
    const { deps, starts } = shell(pagesAt);
    expect(await printInBand(make, deps)).toBe("saved");
    expect(starts.map((s) => s.inside)).toEqual(margins);
    // One save dialog, every pass to the same file.
    expect(deps.pickPath).toHaveBeenCalledTimes(1);
    expect(new Set(starts.map((s) => s.path))).toEqual(new Set(["/home/ann/book.pdf"]));
  });

  it("a book whose preview settled its margin prints once at that margin", async () => {
    const { deps, starts } = shell((inside) => (inside < 0.5 ? 290 : 298));
    expect(await printInBand(make, deps, undefined, 0.5)).toBe("saved");
    expect(starts.map((s) => s.inside)).toEqual([0.5]);
  });

  it("a cancelled save dialog prints nothing", async () => {
    const { deps, starts } = shell(() => 400, null);
    expect(await printInBand(make, deps)).toBeNull();
    expect(starts).toEqual([]);
  });
});

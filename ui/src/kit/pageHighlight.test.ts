import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { pageHighlight } from "./pageHighlight";

// The engine's registry as far as the painters see it: a map of names to set-like highlights, logging each call.
class FakeHighlight extends Set<AbstractRange> {
  priority = 0;
  constructor(...ranges: AbstractRange[]) {
    super(ranges);
  }
}

function install() {
  const log: string[] = [];
  const map = new Map<string, FakeHighlight>();
  const registry = {
    set: (name: string, h: FakeHighlight) => (log.push(`set ${name}`), map.set(name, h)),
    delete: (name: string) => (log.push(`delete ${name}`), map.delete(name)),
  };
  let frame: (() => void) | null = null;
  vi.stubGlobal("CSS", { highlights: registry });
  vi.stubGlobal("Highlight", FakeHighlight);
  vi.stubGlobal("requestAnimationFrame", (fn: () => void) => ((frame = fn), 1));
  const nextFrame = () => {
    const fn = frame;
    frame = null;
    fn?.();
  };
  return { log, map, nextFrame };
}

const range = (n: number) => ({ n }) as unknown as AbstractRange;

describe("pageHighlight", () => {
  let page: ReturnType<typeof install>;
  beforeEach(() => (page = install()));
  afterEach(() => vi.unstubAllGlobals());

  it("registers a name only while it holds ranges, and adds to the registered highlight without setting the name again", () => {
    const h = pageHighlight("qm-test")!;
    const [a, b, c] = [range(1), range(2), range(3)];
    h.add([a]);
    const registered = page.map.get("qm-test");
    h.add([b, c]);
    expect(page.map.get("qm-test")).toBe(registered);
    expect([...registered!]).toEqual([a, b, c]);
    h.remove([a, b, c]);
    expect(page.map.has("qm-test")).toBe(false);
    h.add([range(4)]);
    expect(page.log.filter((l) => l.endsWith(" qm-test"))).toEqual(["set qm-test", "delete qm-test", "set qm-test"]);
  });

  it("keeps the priority of the first caller through every change", () => {
    const h = pageHighlight("qm-test", "qm-test-repaint", 4)!;
    const [a, b] = [range(1), range(2)];
    h.add([a, b]);
    h.remove([a]);
    expect(page.map.get("qm-test")!.priority).toBe(4);
  });

  it("repaints the ranges taken away under the repaint name until the next frame", () => {
    const h = pageHighlight("qm-test", "qm-test-again")!;
    const [a, b, c] = [range(1), range(2), range(3)];
    h.add([a, b, c]);
    h.remove([a]);
    h.remove([b]);
    // The second removal joins the first's repaint rather than setting the name again (which the engine would not repaint).
    expect(page.log.filter((l) => l.includes("again"))).toEqual(["set qm-test-again"]);
    expect([...page.map.get("qm-test-again")!]).toEqual([a, b]);
    page.nextFrame();
    expect(page.map.has("qm-test-again")).toBe(false);
    expect([...page.map.get("qm-test")!]).toEqual([c]);
  });

  it("is shared by every caller of a name, so one editor's clearing leaves another's ranges", () => {
    const [mine, theirs] = [range(1), range(2)];
    pageHighlight("qm-shared")!.add([mine]);
    pageHighlight("qm-shared")!.add([theirs]);
    pageHighlight("qm-shared")!.remove([mine]);
    expect([...page.map.get("qm-shared")!]).toEqual([theirs]);
  });

  it("is null where the page has no custom highlights", () => {
    vi.stubGlobal("Highlight", undefined);
    expect(pageHighlight("qm-test")).toBeNull();
  });
});

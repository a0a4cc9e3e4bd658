import { describe, expect, it } from "vitest";
import type { LineBlock } from "./blockText";
import { LineEditEngine, type LineChange } from "./lineEditEngine";
import { LINE_EDIT_QUIET_MS } from "./lineScheduler";
import { scanLineEdit } from "./scanLineEdit";
import { HandScheduler, lineOptions, paragraphs } from "./testing/lineFixtures";

// Paragraphs of more than 40 narration words, so the echo window handed on
// is each paragraph's own, and no two opening on the same word.
const OPENINGS = ["Morning", "Rain", "Later", "Nobody", "Outside", "Evening"];
function para(i: number, lead = ""): string {
  const body = "came over the sea wall while gulls argued above the boats and a boy ran along the quay with a message";
  return `${lead}${OPENINGS[i]} ${body} for the ferry. Then ${body} again. Afterwards it was quiet.`;
}

function setUp(texts: string[]) {
  let blocks: LineBlock[] = paragraphs(...texts);
  const scheduler = new HandScheduler();
  const changes: LineChange[] = [];
  const engine = new LineEditEngine({ source: () => blocks, scheduler, options: lineOptions(), onChange: (c) => changes.push(c) });
  engine.scanNow();
  const edit = (i: number, text: string) => {
    blocks = blocks.map((b, j) => (j === i ? { ...b, text } : b));
    engine.input(i);
  };
  const replace = (next: string[]) => {
    blocks = paragraphs(...next);
    engine.input();
  };
  return { engine, scheduler, changes, edit, replace, blocks: () => blocks };
}

describe("the engine rescans only what an edit reaches", () => {
  const texts = [0, 1, 2, 3, 4, 5].map((i) => para(i));

  it("scans every block on opening", () => {
    const { engine } = setUp(texts);
    expect(engine.lastPass.scanned).toEqual([0, 1, 2, 3, 4, 5]);
  });

  it.each([
    ["an edit inside paragraph 3", para(2, "So, "), [2]],
    ["a quote left open in paragraph 3", `${para(2)} “And then`, [2, 3]],
  ])("%s", (_what, text, scanned) => {
    const { engine, scheduler, edit, blocks } = setUp(texts);
    edit(2, text);
    scheduler.advance(LINE_EDIT_QUIET_MS);
    expect(engine.lastPass.scanned).toEqual(scanned);
    expect(engine.hits()).toEqual(scanLineEdit(blocks(), lineOptions()));
  });

  it("rescans a paragraph inserted before others, and what its new neighbour is handed", () => {
    const { engine, scheduler, replace, changes } = setUp(texts);
    replace([texts[0], "A new short line", ...texts.slice(1)]);
    scheduler.advance(LINE_EDIT_QUIET_MS);
    expect(engine.lastPass.scanned).toEqual([1, 2]);
    expect(changes.at(-1)).toEqual({ blocks: [1, 2, 3, 4, 5, 6], moved: true });
    expect(engine.hits().map((h) => h.block)).toEqual(
      engine
        .hits()
        .map((h) => h.block)
        .sort((a, b) => a - b),
    );
  });
});

describe("typing waits for a pause", () => {
  it("marks the block on a key press and scans only once the writer has paused", () => {
    const { engine, scheduler, edit } = setUp([para(0), "She saw the mill."]);
    edit(1, "She saw the the mill.");
    scheduler.advance(LINE_EDIT_QUIET_MS - 100);
    edit(1, "She saw the the mill!");
    scheduler.advance(LINE_EDIT_QUIET_MS - 1);
    expect(engine.hits().some((h) => h.key === "dbl:the")).toBe(false);
    scheduler.advance(1);
    expect(engine.hits().some((h) => h.key === "dbl:the")).toBe(true);
    expect(engine.lastPass.scanned).toEqual([1]);
  });
});

describe("whole-scan facts that flip", () => {
  const ellipses = [para(0, "On... and on. "), para(1, "Then... nothing. "), para(2, "Later… the rain. "), para(3, "Wait... no. ")];

  it("rescans the other blocks that read the fact in idle slices, not at once", () => {
    const { engine, scheduler, edit, blocks } = setUp([...ellipses, para(4)]);
    expect(engine.scanFacts.ellipsisMajority).toBe("dots");
    expect(
      engine
        .hits()
        .filter((h) => h.key === "ellipsis-mixed")
        .map((h) => h.block),
    ).toEqual([2]);
    // Two more "…" make it the majority: the edited block is scanned now, the others that hold ellipses later.
    edit(2, para(2, "Later… the rain… and… the wind. "));
    scheduler.advance(LINE_EDIT_QUIET_MS);
    expect(engine.scanFacts.ellipsisMajority).toBe("char");
    expect(engine.lastPass).toEqual({ scanned: [2], waiting: 3 });
    while (scheduler.runIdle());
    expect(engine.lastPass.waiting).toBe(0);
    expect(engine.hits()).toEqual(scanLineEdit(blocks(), lineOptions()));
    expect(
      engine
        .hits()
        .filter((h) => h.key === "ellipsis-mixed")
        .map((h) => h.block),
    ).toEqual([0, 1, 3]);
  });

  it("leaves idle work to the next pass while the writer types", () => {
    const { engine, scheduler, edit, blocks } = setUp([...ellipses, para(4)]);
    edit(2, para(2, "Later… the rain… and… the wind. "));
    scheduler.advance(LINE_EDIT_QUIET_MS);
    edit(4, para(4, "Then, "));
    scheduler.runIdle();
    expect(engine.lastPass.waiting).toBe(3);
    scheduler.advance(LINE_EDIT_QUIET_MS);
    while (scheduler.runIdle());
    expect(engine.hits()).toEqual(scanLineEdit(blocks(), lineOptions()));
  });

  it("hands the page back after 8 ms of idle work", () => {
    const many = Array.from({ length: 40 }, (_, i) => `Line ${i} went on... and on.`);
    const { engine, scheduler, edit } = setUp([...many, "One… two… three… four… five… six… seven… eight…"]);
    edit(
      40,
      "One… two… three… four… five… six… seven… eight… nine… ten… eleven… twelve… thirteen… fourteen… fifteen… sixteen… seventeen… eighteen… nineteen… twenty… and… more… and… more… and… more… and… more… and… more… and… more… and… more… and… more… and… more… and… more… and… more… and… more… and… more…",
    );
    scheduler.advance(LINE_EDIT_QUIET_MS);
    expect(engine.lastPass.waiting).toBe(40);
    scheduler.tick = 1;
    scheduler.runIdle();
    expect(engine.lastPass.waiting).toBeGreaterThan(40 - 8);
    expect(engine.lastPass.waiting).toBeLessThan(40);
  });
});

describe("options", () => {
  it("filters without rescanning when a check is switched off or a key silenced", () => {
    const { engine } = setUp([para(0), "She saw the the mill."]);
    const pass = engine.lastPass;
    engine.setOptions(lineOptions({ off: ["mechanics"] }));
    expect(engine.hits().some((h) => h.check === "mechanics")).toBe(false);
    engine.setOptions(lineOptions({ ignore: new Set(["dbl:the"]) }));
    expect(engine.hits().some((h) => h.key === "dbl:the")).toBe(false);
    expect(engine.lastPass).toBe(pass);
  });

  it("rescans every block when the spelling language changes", () => {
    const { engine } = setUp([para(0), "The color faded."]);
    engine.setOptions(lineOptions({ lang: "en-US" }));
    expect(engine.lastPass.scanned).toEqual([0, 1]);
    expect(engine.hits().some((h) => h.check === "spelling")).toBe(false);
  });

  it("does nothing once disposed", () => {
    const { engine, scheduler, edit } = setUp(["She saw the mill."]);
    engine.dispose();
    edit(0, "She saw the the mill.");
    scheduler.advance(LINE_EDIT_QUIET_MS);
    expect(engine.hits().some((h) => h.key === "dbl:the")).toBe(false);
  });
});

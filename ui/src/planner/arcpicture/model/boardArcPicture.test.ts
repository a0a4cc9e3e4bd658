// @vitest-environment jsdom
import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { newBoard, readBoardIntoPage, type Board } from "../../model";
import { boardArcPicture, type ArcPictureCard } from "./boardArcPicture";

const SVG_NS = "http://www.w3.org/2000/svg";

function card(over: Partial<ArcPictureCard> = {}): ArcPictureCard {
  return {
    name: "Inciting Incident",
    categoryName: "Structure",
    lensColor: null,
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
    ...over,
  };
}

/** A board of `n` slots as the page holds it, with a card wherever `cards` has one. */
function boardOf(n: number, over: Partial<Board> = {}): Board {
  const b = newBoard("Draft", n, () => "board-1");
  return { ...b, slotIds: new Array<number | null>(n).fill(null), ...over };
}

function picture(board: Board, cards: (ArcPictureCard | null)[] = []): Document {
  const svg = boardArcPicture({ board, cards });
  const doc = new DOMParser().parseFromString(svg, "image/svg+xml");
  expect(doc.getElementsByTagName("parsererror")).toHaveLength(0);
  return doc;
}

const band = (doc: Document) => doc.querySelector("svg > g")!;
const texts = (root: ParentNode) => Array.from(root.querySelectorAll("text")).map((t) => t.textContent);
const circles = (root: ParentNode, fill: string) => Array.from(root.querySelectorAll(`circle[fill="${fill}"]`));

/** The y of the points of a path made by the shared smooth-line builder: the last pair of each segment. */
function pathYs(d: string): number[] {
  const nums = d
    .replace(/[MCLZ]/g, " ")
    .trim()
    .split(/\s+/)
    .map(Number);
  const ys = [nums[1]];
  for (let i = 2; i + 5 < nums.length + 1; i += 6) ys.push(nums[i + 5]);
  return ys;
}

function xmllintAvailable(): boolean {
  try {
    execFileSync("xmllint", ["--version"], { stdio: "ignore" });
    return true;
  } catch {
    return false;
  }
}

describe("the picture's size", () => {
  it.each([
    [12, 2400],
    [3, 600],
    [1, 200],
  ])("%i slots make a picture %i wide and 344 high", (n, w) => {
    const svg = picture(boardOf(n)).documentElement;
    expect(svg.namespaceURI).toBe(SVG_NS);
    expect([svg.getAttribute("width"), svg.getAttribute("height"), svg.getAttribute("viewBox")]).toEqual([
      String(w),
      "344",
      `0 0 ${w} 344`,
    ]);
    expect(svg.getAttribute("style")).toBe("font-family:Inter,system-ui,sans-serif;background:#f0f2f6");
  });

  it("takes the slots as the page pads them: a board of 5 slots without tracks shows 12", () => {
    const board = readBoardIntoPage({ ...boardOf(5), chapterTitles: [null, null, null, null, null] });
    const svg = picture(board).documentElement;
    expect(svg.getAttribute("width")).toBe("2400");
    expect(svg.querySelectorAll('svg > rect[width="194"]')).toHaveLength(12);
  });

  it("draws no curve for a board of one slot, and a legend at the right edge", () => {
    const doc = picture(boardOf(1), [card({ pacingDelta: "Static" })]);
    expect(band(doc).querySelectorAll("path")).toHaveLength(0);
    expect(circles(band(doc), "#0ea5e9").map((c) => c.getAttribute("cx"))).toEqual(["100", "32"]);
  });
});

describe("card boxes", () => {
  const board = boardOf(4, {
    slotIds: [5, 6, null, null],
    titles: ["The storm breaks over the harbour town", null, "Waiting for the letter", null],
    slotStacks: [[7, 8], null, null, null],
  });
  const doc = picture(board, [
    card({ lensColor: "#8e44ad", pacingDelta: "Acceleration", categoryName: "Structure and the shape of the whole book" }),
    card({ name: "Mirror", pacingDelta: "Static" }),
    null,
    null,
  ]);
  const boxes = Array.from(doc.querySelectorAll('svg > rect[width="194"]'));

  it("draws a card white, a titled empty slot dashed 5 3 and an untitled one dashed 4 4", () => {
    expect(boxes.map((r) => [r.getAttribute("x"), r.getAttribute("fill"), r.getAttribute("stroke-dasharray")])).toEqual([
      ["3", "#ffffff", null],
      ["203", "#ffffff", null],
      ["403", "#f8f9fb", "5 3"],
      ["603", "#f4f5f7", "4 4"],
    ]);
  });

  it("gives a card with a lens colour its strip and moves its texts right", () => {
    const strip = doc.querySelector('rect[width="4"]')!;
    expect([strip.getAttribute("x"), strip.getAttribute("fill"), strip.getAttribute("opacity")]).toEqual(["3", "#8e44ad", "0.7"]);
    const title = Array.from(doc.querySelectorAll("text")).find((t) => t.textContent?.startsWith("The storm"))!;
    expect(title.getAttribute("x")).toBe("13");
    expect(
      Array.from(doc.querySelectorAll("text"))
        .find((t) => t.textContent === "Mirror")!
        .getAttribute("x"),
    ).toBe("209");
  });

  it("counts the stacked cards with the slot's own, cuts the category to 28 characters and puts the name under the title", () => {
    const all = texts(doc);
    expect(all).toContain("×3");
    expect(all.filter((t) => t?.startsWith("×"))).toHaveLength(1);
    expect(all).toContain("Structure and the shape of t");
    const name = Array.from(doc.querySelectorAll('text[font-family="Georgia,serif"]')).map((t) => [t.textContent, t.getAttribute("y")]);
    expect(name).toEqual([
      ["Inciting Incident", "76"],
      ["Mirror", "40"],
    ]);
  });

  it("marks the pace in the corner: ▲ for Acceleration, – for Static", () => {
    const marks = Array.from(doc.querySelectorAll('text[y="168"][text-anchor="end"]')).map((t) => [t.textContent, t.getAttribute("fill")]);
    expect(marks).toEqual([
      ["▲", "#0ea5e9"],
      ["–", "#94a3b8"],
    ]);
  });

  it("labels each slot above its box", () => {
    expect(Array.from(doc.querySelectorAll('text[font-family="monospace"]')).map((t) => t.textContent)).toEqual(["01", "02", "03", "04"]);
  });
});

describe("curves", () => {
  const cards = [
    card({ pacingDelta: "Acceleration", cognitiveLoad: "Low", powerSuspense: 2 }),
    card({ pacingDelta: "Deceleration", cognitiveLoad: "High", powerSuspense: 5 }),
    card({ cognitiveLoad: "Medium", powerSuspense: 3 }),
    null,
  ];
  const doc = picture(boardOf(4, { slotIds: [1, 2, 3, null] }), cards);
  const paths = Array.from(band(doc).querySelectorAll("path")).map((p) => p.getAttribute("d")!);

  it("sits each point at its measure's height, an empty slot or a missing value on the middle line", () => {
    expect(paths).toHaveLength(4);
    expect(pathYs(paths[1])).toEqual([16, 96, 56, 56]); // Speed
    expect(pathYs(paths[2])).toEqual([96, 16, 56, 56]); // Demand
    expect(pathYs(paths[3])).toEqual([96, 16, 56, 56]); // Tension: step 1 low, step 3 high, step 2 middle
  });

  it("closes the Speed area down to the foot of the band", () => {
    expect(paths[0]).toBe(`${paths[1]} L 700 140 L 100 140 Z`);
  });

  it("puts a dot only where the card has the value: no Speed dot for a card without a pace", () => {
    const cx = (fill: string) => circles(band(doc), fill).map((c) => c.getAttribute("cx"));
    expect(cx("#0ea5e9")).toEqual(["100", "300", "632"]);
    expect(cx("#f59e0b")).toEqual(["100", "300", "500", "680"]);
    expect(cx("#ef4444")).toEqual(["100", "300", "500", "732"]);
    expect(Array.from(doc.querySelectorAll('text[y="168"][text-anchor="end"]'))).toHaveLength(2);
  });
});

describe("act names", () => {
  it.each([
    [[4, 8], null, ["Beginning", "Middle", "End"]],
    [[3, 6, 9], null, ["Act I", "Act II", "Act III", "Act IV"]],
    [
      [3, 6, 9],
      ["One", "Two"],
      ["Act I", "Act II", "Act III", "Act IV"],
    ],
    [[6], ["Before", "After"], ["Before", "After"]],
    [[6], ["Before", ""], ["Before", "Part 2"]],
    [[], null, ["Story"]],
  ])("markers %j with labels %j are named %j", (actMarkers, actLabels, names) => {
    const doc = picture(boardOf(12, { actMarkers, actLabels }));
    expect(Array.from(band(doc).querySelectorAll('text[y="135"]')).map((t) => t.textContent)).toEqual(names);
    expect(doc.querySelectorAll('svg > line[stroke-dasharray="4 3"]')).toHaveLength(actMarkers.length);
  });

  it("centres each name over its part", () => {
    const doc = picture(boardOf(12, { actMarkers: [4, 8] }));
    expect(Array.from(band(doc).querySelectorAll('text[y="135"]')).map((t) => t.getAttribute("x"))).toEqual(["400", "1200", "2000"]);
  });
});

describe("texts with markup characters", () => {
  const name = 'A & <B> "C"';
  const board = boardOf(3, { name, titles: [name, "Fish 'n' chips", name], actMarkers: [1, 2], actLabels: [name, "<b>", "&amp;"] });
  const svg = boardArcPicture({
    board,
    cards: [card({ name, categoryName: name, lensColor: 'red" onload="alert(1)' }), card(), null],
    labelOf: (i) => `${i} <${name}>`,
  });

  const lint = xmllintAvailable();
  it.skipIf(!lint)(lint ? "pass xmllint --noout" : "pass xmllint --noout: skipped, xmllint is not installed", () => {
    expect(() => execFileSync("xmllint", ["--noout", "-"], { input: svg, stdio: ["pipe", "pipe", "pipe"] })).not.toThrow();
  });

  it("read back unchanged, and a colour cannot add an attribute", () => {
    const doc = new DOMParser().parseFromString(svg, "image/svg+xml");
    expect(doc.querySelector("svg > title")!.textContent).toBe(name);
    const all = texts(doc);
    expect(all.filter((t) => t === name)).toHaveLength(5); // two titles, the card's name, its category and an act
    expect(all).toEqual(expect.arrayContaining([`0 <${name}>`, "Fish 'n' chips", "<b>", "&amp;"]));
    const strip = doc.querySelector('rect[width="4"]')!;
    expect(strip.getAttribute("fill")).toBe('red" onload="alert(1)');
    expect(strip.hasAttribute("onload")).toBe(false);
  });
});

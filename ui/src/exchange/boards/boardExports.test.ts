import { describe, expect, it } from "vitest";
import { exportScene as scene, tickingClock } from "../testing/boardFixture";
import { actNames, fileStem, getExportSlots } from "./exportScenes";
import { exportText, exportTextAll } from "./boardText";
import { exportOpml, exportOpmlAll, opmlAttr } from "./boardOpml";

const DAY = new Date(2026, 11, 27);

const technique = tickingClock;

describe("act names", () => {
  it.each([
    [1, null, ["Story"]],
    [2, null, ["Beginning", "End"]],
    [3, null, ["Beginning", "Middle", "End"]],
    [3, ["One", "Two"], ["Beginning", "Middle", "End"]],
    [2, ["Setup", "Payoff"], ["Setup", "Payoff"]],
    [2, ["Setup", " "], ["Setup", "Part 2"]],
    [4, null, ["Act I", "Act II", "Act III", "Act IV"]],
  ] as const)("%i acts with labels %j", (count, labels, names) => {
    expect(actNames(count, labels)).toEqual(names);
  });

  it("numbers acts past the eighth", () => {
    expect(actNames(10, null).slice(7)).toEqual(["Act VIII", "Act 9", "Act 10"]);
  });

  it("banners a board with two markers and no labels as three acts", () => {
    const scenes = [0, 1, 2, 3].map((i) => scene(i, { title: `S${i}` }));
    const { text } = exportText("B", "", scenes, [1, 3], null, DAY);
    const banners = text.split("\n").filter((_, k, all) => all[k - 1]?.startsWith("═") && all[k + 1]?.startsWith("═"));
    expect(banners).toEqual(["Beginning", "Middle", "End"]);
  });
});

describe("file stems", () => {
  it.each([
    ["The Long Road", "The_Long_Road"],
    ["?!…", "___"],
    ["Café 2", "Caf__2"],
  ])("%s gives %s", (name, stem) => {
    expect(fileStem(name)).toBe(stem);
    expect(exportText(name, "", [], [], null, DAY).fileName).toBe(`${stem}_arc.txt`);
    expect(exportOpml(name, "", [], [], null).fileName).toBe(`${stem}.opml`);
  });
});

describe("plain text", () => {
  it("writes an empty slot as (empty) and a scene's card, people, purpose and note", () => {
    const scenes = [
      scene(0),
      scene(1, {
        label: "2",
        chLabel: "Ch 1",
        slot: technique,
        title: "The Letter",
        note: "<p>She reads it <b>twice</b>.</p><p>Then burns it.</p>",
        status: "draft",
        location: "Harbour",
        chars: ["Ann", "Ben"],
        purpose: { goal: "Find out", conflict: null, outcome: "Fails" },
      }),
    ];
    const { text } = exportText("Harbour Lights", "Keep it tight.", scenes, [], null, DAY);
    expect(text.startsWith("HARBOUR LIGHTS\nStory Arc Export · 27 December 2026\n" + "─".repeat(60))).toBe(true);
    expect(text).toContain("Story Notes:\nKeep it tight.");
    expect(text).toContain("SCENE 01\n(empty)\n" + "─".repeat(40));
    expect(text).toContain("SCENE 2 (Ch 1): The Letter\nTechnique:  Ticking Clock [12]\nCategory:   Suspense\nSpeed:      ▲ Acceleration");
    expect(text).toContain("Tension:    High");
    expect(text).toContain("Characters: Ann, Ben");
    expect(text).toContain("Scene Purpose:\n  Goal:       Find out\n  Outcome:    Fails");
    expect(text).toContain("Synopsis:\nShe reads it twice.\n\nThen burns it.");
    expect(text).not.toContain("<");
  });

  it("prints a titled scene without card as unassigned, and a checklist card's items and progress", () => {
    const list = JSON.stringify({
      t: "check",
      i: [
        { x: "Gun on wall", c: true },
        { x: "", c: false },
        { x: "Fire it", c: false },
      ],
    });
    const scenes = [scene(0, { title: "Open" }), scene(1, { slot: { ...technique, name: "Note/List", kind: -9 }, note: list })];
    const { text } = exportText("B", "", scenes, [], null, DAY);
    expect(text).toContain("SCENE 01: Open\n[No technique assigned]");
    expect(text).toContain("Checklist:\n  ☑ Gun on wall\n  ☐ Fire it\nProgress: 1/2");
    expect(text).not.toContain("Technique:  Note/List");
  });

  it("lists stacked cards by title, technique or number, with their notes indented", () => {
    const stacks = [
      { slot: null, title: "Aside", note: "<p>One</p><p>Two</p>", status: null, location: "Dock", chars: [], objects: [] },
      { slot: technique, title: "", note: "", status: null, location: null, chars: [], objects: [] },
      { slot: null, title: "", note: "", status: null, location: null, chars: [], objects: [] },
    ];
    const { text } = exportText("B", "", [scene(0, { title: "Main", stacks })], [], null, DAY);
    expect(text).toContain("Stacked Techniques:\n  1. Aside\n     Location:   Dock\n     Notes:      One\n                 Two");
    expect(text).toContain("  2. Ticking Clock [12]\n     Category:   Suspense");
    expect(text).toContain("  3. Sub-card 3");
  });

  it("gives every board its banner and notes in the all-boards file", () => {
    const boards = [
      { name: "Main", notes: "", scenes: [scene(0, { title: "A" })], actMarkers: [], actLabels: null },
      { name: "Subplot", notes: "Side story", scenes: [scene(0)], actMarkers: [], actLabels: null },
    ];
    const file = exportTextAll(boards, "My Book", DAY);
    expect(file.fileName).toBe("My_Book_all_threads.txt");
    expect(file.text).toContain("MY BOOK\nFull Project Export · 27 December 2026\n" + "═".repeat(60));
    expect(file.text).toContain("█".repeat(60) + "\nTHREAD 2: SUBPLOT\n" + "█".repeat(60));
    expect(file.text).toContain("Thread Notes:\nSide story");
  });
});

describe("OPML", () => {
  it.each([
    ["a\nb", "a&#10;b"],
    ["a\r\nb", "a&#10;b"],
    ["x\ty", "x&#9;y"],
    [`<"Tom" & 'Jo'>`, "&lt;&quot;Tom&quot; &amp; &apos;Jo&apos;&gt;"],
  ])("writes %j as %s", (text, attr) => {
    expect(opmlAttr(text)).toBe(attr);
  });

  it("puts scenes in acts, stacks as children and notes with line breaks", () => {
    const scenes = [
      scene(0, { title: "Start", slot: technique, note: "<p>First</p><p>Second</p>" }),
      scene(1),
      scene(2, {
        title: "End",
        stacks: [{ slot: null, title: "Coda", note: "Last word", status: null, location: null, chars: [], objects: [] }],
      }),
    ];
    const { text } = exportOpml("Arc", "Line one\nLine two", scenes, [2], null);
    expect(text).toContain('<outline text="Story Notes" _note="Line one&#10;Line two"/>');
    expect(text).toContain('<outline text="Beginning">');
    expect(text).toContain('<outline text="01: Start: Ticking Clock" _note="First&#10;&#10;Second"/>');
    expect(text).toContain('<outline text="02 (empty)"/>');
    expect(text).toContain('<outline text="03: End">\n        <outline text="Coda" _note="Last word"/>');
  });

  it("writes the list of a Note/List card as its kind, items and progress", () => {
    const list = JSON.stringify({
      t: "num",
      i: [
        { x: "Go", c: false },
        { x: "Stop", c: false },
      ],
    });
    const { text } = exportOpml("B", "", [scene(0, { slot: { ...technique, name: "Note/List", kind: -9 }, note: list })], [], null);
    expect(text).toContain('_note="[Numbered List]&#10;&#10;1. Go&#10;&#10;2. Stop"');
  });

  it("gives each board an outline holding its acts", () => {
    const boards = [{ name: "A & B", notes: "n", scenes: [scene(0, { title: "x" })], actMarkers: [], actLabels: ["Only"] }];
    const file = exportOpmlAll(boards, "Book");
    expect(file.fileName).toBe("Book_all_threads.opml");
    expect(file.text).toContain('<outline text="A &amp; B" _note="n">\n      <outline text="Only">');
  });
});

describe("export slots", () => {
  it("runs to the last index with missing values as null", () => {
    expect(getExportSlots([7], ["t"], [], [], 1)).toEqual([
      { index: 0, slot: 7, title: "t", note: null, status: null },
      { index: 1, slot: null, title: null, note: null, status: null },
    ]);
    expect(getExportSlots([], [], [], [], -3)).toHaveLength(1);
  });
});

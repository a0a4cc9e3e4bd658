import { describe, expect, it } from "vitest";
import { exampleCounts, shownCatalogue } from "../model/catalogue";
import { STORY_EXAMPLE_CARDS } from "../model/exampleCards";
import { buildStoryExamples } from "./buildStoryExamples";
import { checkMotivations, movementAt } from "./pride";

// Building runs every step over the shipped data: a bad phrase or title fails here, not for a writer.
const examples = buildStoryExamples();

describe("the shipped examples", () => {
  it("each has a catalogue card, and each card an example", () => {
    expect(shownCatalogue(STORY_EXAMPLE_CARDS, examples).map((e) => e.card.title)).toEqual(STORY_EXAMPLE_CARDS.map((c) => c.title));
    expect(examples.map((e) => e.title).sort()).toEqual(STORY_EXAMPLE_CARDS.map((c) => c.title).sort());
  });

  it("keep every per-slot array as long as the board", () => {
    for (const e of examples)
      for (const b of e.planners)
        for (const [key, value] of Object.entries(b))
          if (Array.isArray(value) && (key.startsWith("slot") || key.startsWith("stack") || key === "notes" || key === "titles"))
            expect([e.title, b.id, key, value.length]).toEqual([e.title, b.id, key, b.slotIds.length]);
  });

  it("tie every arc to a card that exists", () => {
    for (const e of examples) {
      const uids = new Set(e.planners.flatMap((b) => [...(b.slotUids ?? []), ...(b.stackUids ?? []).flat()]));
      for (const key of ["storyQuestions", "plantPayoffs", "knowledgeItems"]) {
        for (const arc of (e.values[key] as { id: string; cardUid?: string; endCardUid?: string }[] | undefined) ?? []) {
          expect([arc.id, uids.has(arc.cardUid ?? "")]).toEqual([arc.id, true]);
          if (arc.endCardUid) expect([arc.id, uids.has(arc.endCardUid)]).toEqual([arc.id, true]);
        }
      }
    }
  });
});

describe("The Glass Key", () => {
  const gk = examples.find((e) => e.title === "The Glass Key")!;
  const board = gk.planners[0];

  it("runs two tracks with its beats stacked under each chapter", () => {
    expect(board.id).toBe("demo-tour-main");
    expect((board.chapterTitles ?? []).filter(Boolean)).toEqual(["Mira's Case", "Felix's Thread"]);
    expect(board.structureArc).toBe("Mystery Structure, with a Moral Arc");
    expect(board.slotStacks?.every((s) => Array.isArray(s) && s.length > 0)).toBe(true);
  });

  it("opens on its side-by-side view", () => {
    expect(gk.values.defaultViewId).toBe("sv-gk-both");
    expect((gk.values.savedViews as { name: string }[]).map((v) => v.name)).toEqual(["Felix's Thread Only", "Side by Side"]);
  });
});

describe("Hamlet", () => {
  const hamlet = examples.find((e) => e.title === "Hamlet")!;

  it("plays in five acts beside three notebook boards", () => {
    expect(hamlet.planners.map((b) => [b.id, b.writingStyle, b.backstage === true])).toEqual([
      ["demo-hamlet-play", "play", false],
      ["demo-ham-court", "plain", true],
      ["demo-hamlet-chars", "plain", true],
      ["demo-hamlet-locs", "plain", true],
    ]);
    expect(hamlet.planners[0].actMarkers).toEqual([5, 7, 11, 18]);
    expect(hamlet.planners[1].actLabels).toEqual(["Managing Him", "Removing Him", "Killing Him"]);
    expect(exampleCounts(hamlet)).toEqual(["4 boards", "20 scenes", "5 acts", "7 characters"]);
  });
});

describe("Dracula", () => {
  const dracula = examples.find((e) => e.title === "Dracula")!;

  it("runs as a screenplay in four acts beside two notebook boards", () => {
    expect(dracula.planners.map((b) => b.id)).toEqual(["demo-dracula-main", "demo-dracula-chars", "demo-dracula-locs"]);
    expect(dracula.planners[0].writingStyle).toBe("script");
    expect([dracula.planners[0].actMarkers, dracula.planners[0].actLabels]).toEqual([
      [9, 19, 29],
      ["Act One", "Act Two A", "Act Two B", "Act Three"],
    ]);
  });
});

describe("The Adventures of Sherlock Holmes", () => {
  const holmes = examples.find((e) => e.title === "The Adventures of Sherlock Holmes")!;
  const season = holmes.planners[0];

  it("runs six episodes and the season's spine on seven tracks in three acts", () => {
    const tracks = (season.chapterTitles ?? []).filter(Boolean);
    expect([tracks.length, tracks.at(-1), season.actMarkers]).toEqual([7, "Season Spine", [17, 35]]);
    expect(holmes.planners.slice(1).every((b) => b.backstage === true)).toBe(true);
  });

  it("keeps one saved view per episode, showing that track alone, and one for the spine", () => {
    const views = holmes.values.savedViews as { name: string; tracks: Record<string, { hidden: boolean }> }[];
    expect(
      views.map((v) =>
        Object.entries(v.tracks)
          .filter(([, t]) => !t.hidden)
          .map(([name]) => name),
      ),
    ).toEqual(views.map((v) => [v.name === "The Spine Alone" ? "Season Spine" : v.name]));
    expect(views).toHaveLength(7);
  });
});

describe("The Wizard of Oz", () => {
  const oz = examples.find((e) => e.title === "The Wizard of Oz")!;

  it("keeps its four boards by their ids, the hero's journey marked over the book and the Witch's two acts", () => {
    expect(oz.planners.map((b) => b.id)).toEqual(["demo-woz-main", "demo-woz-witch", "demo-woz-chars", "demo-woz-locs"]);
    const [main, witch] = oz.planners;
    expect([main.slotIds.length, main.structureLabels?.[0], main.structureLabels?.at(-1)]).toEqual([
      24,
      "Ordinary World",
      "Return with the Elixir",
    ]);
    expect([witch.backstage, witch.actLabels]).toEqual([true, ["Act I: The Loss", "Act II: The Five Waves"]]);
  });
});

describe("Pride and Prejudice", () => {
  const pride = examples.find((e) => e.title === "Pride and Prejudice")!;
  const novel = pride.planners[0];

  it("has a card per chapter in three volumes, Darcy's side as a second track, and its movements stacked", () => {
    expect([novel.id, novel.actLabels, novel.actMarkers]).toEqual(["demo-pp-novel", ["Volume I", "Volume II", "Volume III"], [23, 42]]);
    expect((novel.chapterTitles ?? []).filter(Boolean)).toEqual(["Elizabeth's Story", "Darcy's Side"]);
    expect((novel.stackTitles as (string[] | null)[]).flatMap((s) => s ?? [])).toContain("The letter");
  });

  it.each<[string, () => unknown, string]>([
    [
      "motivations of someone not in the chapter",
      () => checkMotivations(new Map([[4, ["Jane Bennet"]]]), { 4: { "Lydia Bennet": [["what", "x"]] } }),
      "prideAndPrejudiceStory: Lydia Bennet has motivations in chapter 4 but is not in it",
    ],
    [
      "a movement the chapter lacks",
      () => movementAt(new Map([[7, 1]]), { chapter: 7, movement: 2 }),
      "prideAndPrejudiceStory: chapter 7 has no movement 2",
    ],
    [
      "a chapter that is not there",
      () => movementAt(new Map([[7, 1]]), { chapter: 70, movement: 0 }),
      "prideAndPrejudiceStory: chapter 70 has no movement 0",
    ],
  ])("refuses %s", (_, run, message) => {
    expect(run).toThrow(message);
  });
});

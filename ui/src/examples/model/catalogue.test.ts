import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, withAllFields } from "../../planner/model";
import { countLabel, exampleCounts, shownCatalogue, type StoryExampleCard } from "./catalogue";
import type { StoryExample } from "./storyExample";

function example(
  title: string,
  shape: { tracks?: string[]; slots?: number; acts?: string[]; cast?: number; boards?: number; hidden?: boolean },
): StoryExample {
  const slots = shape.slots ?? 3;
  const titles = new Array<string | null>(slots).fill(null);
  (shape.tracks ?? []).forEach((t, i) => (titles[i] = t));
  const first = withAllFields({
    id: "b",
    name: title,
    slotIds: new Array(slots).fill(BLANK_SCENE_CARD),
    chapterTitles: titles,
    actLabels: shape.acts ?? [],
  });
  const extra = Array.from({ length: (shape.boards ?? 1) - 1 }, (_, i) => withAllFields({ id: `x${i}`, name: "x", slotIds: [] }));
  const profiles = Object.fromEntries(
    Array.from({ length: shape.cast ?? 0 }, (_, i) => [`C${i}`, [{ id: `m${i}`, type: "what", text: "" }]]),
  );
  return {
    title,
    medium: "Books",
    description: "",
    hidden: shape.hidden,
    planners: [first, ...extra],
    values: { charProfiles: { ...profiles, Empty: [] } },
  };
}

describe("catalogue counts", () => {
  it.each<[string, Parameters<typeof example>[1], string[]]>([
    ["one board, one scene, no tracks, acts or cast", { slots: 1 }, ["1 board", "1 scene"]],
    [
      "two tracks, three acts, two characters",
      { tracks: ["A", "", "B"], slots: 5, acts: ["I", "II", "III"], cast: 2 },
      ["1 board", "2 tracks", "5 scenes", "3 acts", "2 characters"],
    ],
    [
      "a single track and a single act are not counted",
      { tracks: ["Only"], slots: 2, acts: ["I"], cast: 1, boards: 4 },
      ["4 boards", "2 scenes", "1 character"],
    ],
  ])("%s", (_, shape, counts) => {
    expect(exampleCounts(example("T", shape))).toEqual(counts);
  });

  it("pluralises every count but one", () => {
    expect([0, 1, 2].map((n) => countLabel(n, "act"))).toEqual(["0 acts", "1 act", "2 acts"]);
  });
});

describe("the catalogue shows only examples that ship and are not hidden", () => {
  const card = (title: string): StoryExampleCard => ({
    title,
    form: "",
    byline: "",
    lead: "",
    explore: [],
    footer: "",
    openLabel: "",
    image: "",
  });
  it("keeps the cards' order and leaves out missing and hidden examples", () => {
    const shown = shownCatalogue(
      [card("B"), card("Missing"), card("Hidden"), card("A")],
      [example("A", {}), example("Hidden", { hidden: true }), example("B", {})],
    );
    expect(shown.map((e) => e.card.title)).toEqual(["B", "A"]);
  });
});

// A small bible record for the tests: three scenes in two acts, a cast whose
// names share a slug, a profiled and an unprofiled place, an object.

import type { BibleCard, BibleData, BibleSlot } from "../bible/bibleData";

function card(over: Partial<BibleCard> = {}): BibleCard {
  return { title: "", note: "", synopsis: "", status: null, chars: [], pov: null, location: null, when: null, ...over };
}

export function bibleSlot(number: string, over: Partial<BibleSlot> = {}): BibleSlot {
  return { ...card(), number, words: 0, chapter: null, stacks: [], ...over };
}

export function bibleFixture(over: Partial<BibleData> = {}): BibleData {
  return {
    storyName: "Salt & Iron",
    generatedAt: "27 December 2026",
    slots: [
      bibleSlot("1", { title: "Arrival", chars: ["Ann"], location: "Harbour", status: "draft", words: 1200, chapter: "c1", when: "Day 1" }),
      bibleSlot("2", {
        title: "",
        chapter: "c1",
        stacks: [card({ title: "Letter", chars: ["Ben"], note: "<p>She reads it.</p>", status: "done" })],
      }),
      bibleSlot("3", { title: "Storm", chars: ["Ann!"], note: "<p>Wind <b>high</b></p><p>Boats lost</p>", status: "done" }),
    ],
    actMarkers: [2],
    actLabels: null,
    chapterOrder: ["c1"],
    chapterTitles: { c1: "The Coast" },
    plannerNotes: "",
    storyQuestions: [{ text: "Who sank the boat?", type: "central", status: "open", raisedAt: 0, answeredAt: null, charNames: ["Ben"] }, 7],
    plantPayoffs: [],
    knowledgeItems: [],
    allChars: ["Ann", "Ann!", "Ben"],
    charProfiles: { Ann: { what: "A way out", fear: { text: "The sea" } } },
    charBios: { Ann: { age: "34", occupation: "Pilot" } },
    charFacts: { Ann: [{ category: "Skill", text: "Reads the tide", date: "1990" }] },
    charBackstory: {},
    charNotes: { Ann: "<p>Quiet.</p>" },
    allLocations: ["Harbour", "Lighthouse"],
    locationProfiles: {
      Harbour: { notes: "Busy.", photo: null, entries: [{ id: "e1", field: "atmosphere", text: "Tar and gulls", sceneRefs: [] }] },
    },
    objects: [
      { name: "The Compass", typeLabel: "Tool", tierLabel: "Key", aka: ["Needle"], details: [{ label: "Metal", value: "Brass" }] },
      "not an object",
      null,
    ],
    cmmState: { groups: [], links: [] },
    stickyNotes: [],
    ...over,
  };
}

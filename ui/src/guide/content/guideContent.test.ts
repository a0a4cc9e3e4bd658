import { existsSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { DEFAULT_ICONS, plainText } from "../model";
import { GUIDE_CONTENT } from "./index";

// Every guide the How-to Guide may hold, by group, with its title; a build
// leaves out the guides whose feature it lacks but keeps this order.
const KNOWN: readonly [string, string, readonly (readonly [string, string])[]][] = [
  [
    "start",
    "Start here",
    [
      ["tour", "Overview of the platform"],
      ["getting-started", "Getting started: begin anywhere"],
      ["beat-card", "Anatomy of a beat card"],
      ["card-kinds", "Anatomy of a beat card, part 2: every other kind of card"],
      ["keep-safe", "Keep your work safe"],
      ["settings", "Settings and preferences: make the app yours"],
      ["scrivener", "Import and organise from Scrivener"],
    ],
  ],
  [
    "plan",
    "Plan and structure",
    [
      ["outline", "Blank page to structured outline"],
      ["pantsers", "Setup for pantsers"],
      ["organising", "Organising beats, scenes, chapters and acts"],
      ["non-linear", "Plotting non-linearly"],
      ["tracks-boards", "Tracks or boards: running more than one storyline"],
      ["move-between-boards", "Move and copy scenes between boards"],
      ["chapter-stacks", "Chapter stacks and containers"],
      ["templates", "Templates beyond story structures"],
    ],
  ],
  [
    "arcs",
    "Arcs",
    [
      ["arcs-explained", "What an arc is: questions, plants and knowledge"],
      ["arc-matrix", "Every thread at once: the Arc Matrix"],
      ["build-arc", "Build an arc in the Arc Matrix"],
      ["arc-groups", "Group arcs into storylines"],
      ["arc-focus", "Follow one arc through the board"],
    ],
  ],
  [
    "characters",
    "Characters",
    [
      ["character-profile", "Building a character profile"],
      ["character-map", "See your cast on the Character Map"],
      ["cast-arcs", "Plan your cast's arcs"],
      ["conflict-scenes", "Turn character conflict into scenes"],
    ],
  ],
  [
    "world",
    "World and maps",
    [
      ["places-research", "Building the world: places, research and the Story Bible"],
      ["objects", "Keep track of the things your story turns on"],
      ["location-map", "Map your story's world"],
      ["journey-times", "How long the journey takes"],
      ["route-features", "What stands in the way"],
      ["weather-chapters", "Weather and dangers through the story"],
      ["map-timeline", "Follow the story across the map"],
      ["space-journeys", "Journeys between stars"],
    ],
  ],
  [
    "craft",
    "Story craft",
    [
      ["craft-cards", "Using the craft cards on your scenes"],
      ["sagging-middle", "Fix a sagging middle"],
      ["mystery", "Track a mystery"],
      ["story-time", "Keep story time straight"],
      ["continuity", "Check your story's continuity"],
      ["reading-waveform", "Reading the waveform"],
      ["writing-vs-plan", "Does the writing match the plan?"],
      ["dialogue", "Who's talking: dialogue across your book"],
      ["reports", "Reading your story's reports"],
    ],
  ],
  [
    "writing",
    "Writing",
    [
      ["manuscript", "Writing in the Manuscript"],
      ["beat-writer", "The Beat Writer toolbar"],
      ["capture-ideas", "Catching ideas before they have a place"],
      ["stem-studio", "Turn stems into shareable cards"],
      ["drafts-takes", "Drafts, takes and auditioning scenes"],
      ["writing-time", "Plan your writing time"],
      ["deadline", "Draft to deadline"],
      ["writing-record", "Show how you wrote it"],
      ["line-editing", "Line Editing: checking your prose"],
    ],
  ],
  [
    "scriptwriting",
    "Scriptwriting",
    [
      ["script-start", "Start a script with its shape already laid out"],
      ["script-import", "Bring in a script you've already started"],
      ["script-format", "Write a scene without formatting it by hand"],
      ["script-locations", "Keep scene headings and locations telling the same story"],
      ["script-pages", "Know how long your script runs"],
      ["script-characters", "Keep track of who speaks, under every name they go by"],
      ["script-compile", "Send a script out in the format it's asked for"],
      ["tv-episode", "Shape a TV episode around its act breaks"],
      ["tv-season", "Plan a TV season on one board"],
      ["play-format", "Write a play for the stage"],
    ],
  ],
  [
    "share",
    "Share and finish",
    [
      ["collaborate", "Collaborate with someone else"],
      ["editor", "Send to your editor and back"],
      ["export", "Draft to export"],
      ["scrivener-export", "Export to Scrivener"],
    ],
  ],
];

const ICONS = new URL("../../../public/icons/", import.meta.url);

function texts() {
  return GUIDE_CONTENT.flatMap((g) =>
    g.guides.flatMap((guide) =>
      [guide.summary, guide.example, guide.intro ?? "", ...guide.steps.map((s) => s.text)].map((text) => ({ guide, text })),
    ),
  );
}

describe("the guide's content", () => {
  it("keeps the known groups, labels, titles and order", () => {
    const known = KNOWN.filter(([id]) => GUIDE_CONTENT.some((g) => g.id === id));
    expect(GUIDE_CONTENT.map((g) => [g.id, g.label])).toEqual(known.map(([id, label]) => [id, label]));
    for (const group of GUIDE_CONTENT) {
      const order = KNOWN.find(([id]) => id === group.id)![2];
      const shown = group.guides.map((g) => [g.id, g.title]);
      expect(shown).toEqual(order.filter(([id]) => group.guides.some((g) => g.id === id)));
    }
  });

  it("gives every guide a summary, an example and steps with unique ids of the form s01", () => {
    for (const guide of GUIDE_CONTENT.flatMap((g) => g.guides)) {
      expect([guide.id, guide.summary.length > 0, guide.example.length > 0, guide.steps.length > 0]).toEqual([guide.id, true, true, true]);
      const ids = guide.steps.map((s) => s.id);
      expect(
        ids.filter((id) => !/^s\d\d$/.test(id)),
        guide.id,
      ).toEqual([]);
      expect(new Set(ids).size, guide.id).toBe(ids.length);
    }
  });

  it("closes every name and key in its markup", () => {
    const open = texts().filter(({ text }) => /\*\*|`/.test(plainText(text)));
    expect(open.map(({ guide, text }) => `${guide.id}: ${text}`)).toEqual([]);
  });

  it("has an icon file for every default icon and every icon a guide names", () => {
    const files = new Set([
      ...Object.values(DEFAULT_ICONS),
      ...GUIDE_CONTENT.flatMap((g) => g.guides.flatMap((guide) => Object.values(guide.icons ?? {}))),
    ]);
    expect([...files].filter((f) => !existsSync(new URL(f, ICONS)))).toEqual([]);
  });
});

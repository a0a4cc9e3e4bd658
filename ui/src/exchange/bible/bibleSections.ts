// The sections a Story Bible can hold, which of them a project offers, and
// the choice the generators are handed.

import type { BibleData } from "./bibleData";
import { readObjects } from "./bibleData";

export type BibleSectionId =
  | "overview"
  | "chapters"
  | "scenes"
  | "characters"
  | "locations"
  | "objects"
  | "story-questions"
  | "plants-payoffs"
  | "knowledge"
  | "relationships"
  | "notes";

export interface BibleSection {
  id: BibleSectionId;
  title: string;
  blurb: string;
}

export const BIBLE_SECTIONS: readonly BibleSection[] = [
  { id: "overview", title: "Story Overview", blurb: "Title, act structure, scene count, word count" },
  { id: "chapters", title: "Chapter Outline", blurb: "Chapters with scenes and sub-beats" },
  { id: "scenes", title: "Scene Outline", blurb: "All scenes with synopses, POV, location, characters" },
  { id: "characters", title: "Character Sheets", blurb: "Bio, motivations, facts, backstory, appearances" },
  { id: "locations", title: "Location Profiles", blurb: "Purpose, atmosphere, rules, history per location" },
  { id: "objects", title: "Object Profiles", blurb: "What each object is, its details, and its scenes in order" },
  { id: "story-questions", title: "Story Questions", blurb: "Central, subplot, character and theme questions" },
  { id: "plants-payoffs", title: "Plants & Payoffs", blurb: "Objects, phrases, events planted and paid off" },
  { id: "knowledge", title: "Knowledge Items", blurb: "Reveals, confessions, misdirections, reframes" },
  { id: "relationships", title: "Character Relationships", blurb: "CMM clash, complement, mirror and trigger links" },
  { id: "notes", title: "Project Notes", blurb: "Sticky notes and project notes" },
];

/** The sections this project offers: chapters only with a chapter order, objects only when there are objects. */
export function offeredSections(data: BibleData): BibleSection[] {
  return BIBLE_SECTIONS.filter((s) => {
    if (s.id === "chapters") return data.chapterOrder.length > 0;
    if (s.id === "objects") return readObjects(data.objects).length > 0;
    return true;
  });
}

/** What to generate: the sections, and the characters and locations to limit them to (null or empty: all). */
export interface BibleOptions {
  sections: readonly BibleSectionId[];
  characters?: readonly string[] | null;
  locations?: readonly string[] | null;
}

/** Every offered section with no filters. */
export function selectAllOptions(data: BibleData): BibleOptions {
  return { sections: offeredSections(data).map((s) => s.id), characters: null, locations: null };
}

/** A filter as a set, or null when it names nothing (so everyone is included). */
export function filterSet(names: readonly string[] | null | undefined): ReadonlySet<string> | null {
  return names && names.length > 0 ? new Set(names) : null;
}

// The Story Bible as a ZIP of Markdown files, one per section (one per
// character, location and object in their folders).

import { strToU8, zipSync, type Zippable } from "fflate";
import type { BibleData } from "./bibleData";
import { bibleSlug } from "./bibleSlug";
import { filterSet, offeredSections, type BibleOptions } from "./bibleSections";
import { characterFiles, locationFiles, objectFiles, type BibleFile } from "./castMarkdown";
import { knowledgeMarkdown, notesAndStemsMarkdown, plantsMarkdown, questionsMarkdown, relationshipsMarkdown } from "./craftMarkdown";
import { chaptersMarkdown, overviewMarkdown, scenesMarkdown } from "./storyMarkdown";

/** The files of the chosen sections, in section order; sections the project does not offer are left out. */
export function bibleMarkdownFiles(data: BibleData, options: BibleOptions): BibleFile[] {
  const chosen = new Set(options.sections);
  const chars = filterSet(options.characters);
  const places = filterSet(options.locations);
  const files: BibleFile[] = [];
  for (const { id } of offeredSections(data)) {
    if (!chosen.has(id)) continue;
    switch (id) {
      case "overview":
        files.push({ path: "00-overview.md", text: overviewMarkdown(data) });
        break;
      case "chapters":
        files.push({ path: "01-chapters.md", text: chaptersMarkdown(data) });
        break;
      case "scenes":
        files.push({ path: "02-scenes.md", text: scenesMarkdown(data, chars) });
        break;
      case "characters":
        files.push(...characterFiles(data, chars));
        break;
      case "locations":
        files.push(...locationFiles(data, places));
        break;
      case "objects":
        files.push(...objectFiles(data));
        break;
      case "story-questions":
        files.push({ path: "05-story-questions.md", text: questionsMarkdown(data, chars) });
        break;
      case "plants-payoffs":
        files.push({ path: "06-plants-payoffs.md", text: plantsMarkdown(data, chars) });
        break;
      case "knowledge":
        files.push({ path: "07-knowledge.md", text: knowledgeMarkdown(data, chars) });
        break;
      case "relationships":
        files.push({ path: "08-relationships.md", text: relationshipsMarkdown(data) });
        break;
      case "notes": {
        const { notes, stems } = notesAndStemsMarkdown(data);
        files.push({ path: "09-notes.md", text: notes }, { path: "09b-stems.md", text: stems });
        break;
      }
    }
  }
  return files;
}

/** The ZIP and its file name (slug of the story name + "-bible.zip"). */
export function buildBibleZip(data: BibleData, options: BibleOptions): { fileName: string; bytes: Uint8Array } {
  const entries: Zippable = {};
  for (const f of bibleMarkdownFiles(data, options)) entries[f.path] = strToU8(f.text);
  return { fileName: `${bibleSlug(data.storyName)}-bible.zip`, bytes: zipSync(entries, { level: 6 }) };
}

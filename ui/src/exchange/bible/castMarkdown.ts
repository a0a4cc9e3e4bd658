// The cast and world files of the bible: one file per character, per
// location and per story object, each named by its slug.

import { ENTRY_FIELDS, normaliseLocationProfiles, type LocationProfile } from "../../locations/model";
import { readObjects, type BibleData } from "./bibleData";
import { characterInfo, type DatedEntry } from "./characterInfo";
import { uniqueSlugFiles } from "./bibleSlug";
import { frontMatter, oneLine, plainNote } from "./markdownText";

/** A file inside the bible's ZIP. */
export interface BibleFile {
  path: string;
  text: string;
}

function entryItems(list: readonly DatedEntry[]): string[] {
  return list.map((e) => `- ${e.category ? `**${e.category}**: ` : ""}${oneLine(e.text)}${e.date ? ` *(${e.date})*` : ""}`);
}

function characterSheet(data: BibleData, name: string): string {
  const info = characterInfo(data, name);
  const lines = [...frontMatter([["character", name]]), `# ${name}`, ""];
  if (info.bio.length > 0) lines.push(...info.bio.map(([k, v]) => `**${k}:** ${v}  `), "");
  if (info.notes) lines.push("## Notes", "", info.notes, "");
  if (info.motivations.length > 0)
    lines.push("## Motivations", "", ...info.motivations.flatMap(([label, text]) => [`**${label}:** ${text}`, ""]));
  if (info.facts.length > 0) lines.push("## Facts", "", ...entryItems(info.facts), "");
  if (info.backstory.length > 0) lines.push("## Backstory", "", ...entryItems(info.backstory), "");
  if (info.scenes.length > 0) lines.push("## Scene Appearances", "", ...info.scenes.map((s) => `- Scene ${s.number}: ${s.title}`), "");
  return lines.join("\n");
}

/** One sheet per character in "03-characters/" (the filter's characters, or all). */
export function characterFiles(data: BibleData, chars: ReadonlySet<string> | null): BibleFile[] {
  const names = data.allChars.filter((c) => !chars || chars.has(c));
  const paths = uniqueSlugFiles("03-characters", names);
  return names.map((name, k) => ({ path: paths[k], text: characterSheet(data, name) }));
}

function locationProfile(name: string, profile: LocationProfile | undefined): string {
  const lines = [...frontMatter([["location", name]]), `# ${name}`, ""];
  if (!profile) return [...lines, "*No profile data.*", ""].join("\n");
  const notes = plainNote(profile.notes);
  if (notes) lines.push(notes, "");
  const fields = [...new Set(profile.entries.map((e) => e.field))];
  for (const field of fields) {
    const items = profile.entries.filter((e) => e.field === field && e.text.trim() !== "");
    if (items.length === 0) continue;
    const label = ENTRY_FIELDS.find((f) => f.id === field)?.label ?? field;
    lines.push(`## ${label}`, "", ...items.map((e) => `- ${oneLine(e.text)}`), "");
  }
  return lines.join("\n");
}

/** One profile per location in "04-locations/" (the filter's locations, or all). */
export function locationFiles(data: BibleData, places: ReadonlySet<string> | null): BibleFile[] {
  const profiles = normaliseLocationProfiles(data.locationProfiles);
  const names = data.allLocations.filter((l) => !places || places.has(l));
  const paths = uniqueSlugFiles("04-locations", names);
  return names.map((name, k) => ({
    path: paths[k],
    text: locationProfile(name, Object.hasOwn(profiles, name) ? profiles[name] : undefined),
  }));
}

/** One profile per story object in "04b-objects/". */
export function objectFiles(data: BibleData): BibleFile[] {
  const objects = readObjects(data.objects);
  const paths = uniqueSlugFiles(
    "04b-objects",
    objects.map((o) => o.name),
  );
  return objects.map((o, k) => {
    const lines = [
      ...frontMatter([
        ["object", o.name],
        ["type", o.typeLabel],
      ]),
      `# ${o.name}`,
      "",
    ];
    const kind = [o.typeLabel, o.tierLabel, ...o.roles].filter((t) => t.trim() !== "").join(" · ");
    if (kind) lines.push(`*${kind}*`, "");
    if (o.aka.length > 0) lines.push(`Also called: ${o.aka.join(", ")}`, "");
    if (o.description.trim()) lines.push(plainNote(o.description), "");
    if (o.details.length > 0) lines.push("## Details", "", ...o.details.map((d) => `- **${d.label}**: ${oneLine(d.value)}`), "");
    for (const [title, list] of [
      ["Facts", o.facts],
      ["History", o.history],
    ] as const) {
      if (list.length > 0)
        lines.push(`## ${title}`, "", ...list.map((e) => `- ${e.category ? `**${e.category}**: ` : ""}${oneLine(e.text)}`), "");
    }
    if (o.scenes.length > 0) {
      lines.push("## Through the story", "");
      for (const s of o.scenes) {
        const what = [s.title, s.event].filter((t) => t.trim() !== "").join(" ");
        lines.push(
          `- **${s.scene}** ${what}${s.holder ? ` (with ${s.holder})` : ""}${s.note ? `: ${oneLine(s.note)}` : ""}`.replace(/\s+$/, ""),
        );
      }
      lines.push("");
    }
    return { path: paths[k], text: lines.join("\n") };
  });
}

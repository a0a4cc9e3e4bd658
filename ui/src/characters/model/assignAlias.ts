// Another name for a character, kept in its bio's "Also Called".

import { isPlainObject } from "../../kit/json";

/** The bios with `alias` added to the character's "Also Called"; the same bios when it is already there (ignoring case). */
export function withAlias(bios: Readonly<Record<string, unknown>>, name: string, alias: string): Readonly<Record<string, unknown>> {
  const clean = alias.trim();
  if (clean === "") return bios;
  const bio = bios[name];
  // A bio kept as one text (older files) has no field to add to; it is left whole.
  if (typeof bio === "string" && bio.trim() !== "") return bios;
  const record: Record<string, unknown> = isPlainObject(bio) ? { ...bio } : {};
  const parts = aliasList(record["also-called"]);
  if (parts.some((p) => p.toLowerCase() === clean.toLowerCase())) return bios;
  record["also-called"] = [...parts, clean].join(",");
  return { ...bios, [name]: record };
}

/** The names in an "Also Called" text, split at commas and semicolons. */
function aliasList(text: unknown): string[] {
  if (typeof text !== "string") return [];
  return text
    .split(/[,;]/)
    .map((p) => p.trim())
    .filter((p) => p !== "");
}

/** Every character's other names, from the "Also Called" of its bio; characters with none are left out. */
export function characterAliases(bios: Readonly<Record<string, unknown>>): Record<string, string[]> {
  const out: Record<string, string[]> = {};
  for (const [name, bio] of Object.entries(bios)) {
    const aliases = isPlainObject(bio) ? aliasList(bio["also-called"]) : [];
    if (aliases.length > 0) out[name] = aliases;
  }
  return out;
}

// The cast as the reading knows it: each character's other names and
// pronoun, from the bio fields "also-called" and "pronouns".

import type { CastEntry, Pronoun } from "./types";

const PRONOUNS = new Set<Pronoun>(["he", "she", "they"]);

function field(bio: unknown, key: string): string {
  if (bio === null || typeof bio !== "object") return "";
  const v = (bio as Record<string, unknown>)[key];
  return typeof v === "string" ? v : "";
}

/** One entry per character, in the project's order. */
export function dialogueCast(characters: readonly string[], bios: Readonly<Record<string, unknown>>): CastEntry[] {
  return characters.map((name) => {
    const bio = bios[name];
    const aliases = field(bio, "also-called")
      .split(/[,;]/)
      .map((a) => a.trim())
      .filter((a) => a !== "");
    const first = (
      field(bio, "pronouns")
        .trim()
        .split(/[\s/,]+/)[0] ?? ""
    ).toLowerCase();
    return { name, aliases, pronoun: PRONOUNS.has(first as Pronoun) ? (first as Pronoun) : null };
  });
}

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
  const now = typeof record["also-called"] === "string" ? record["also-called"] : "";
  const parts = now
    .split(/[,;]/)
    .map((p) => p.trim())
    .filter((p) => p !== "");
  if (parts.some((p) => p.toLowerCase() === clean.toLowerCase())) return bios;
  record["also-called"] = [...parts, clean].join(", ");
  return { ...bios, [name]: record };
}

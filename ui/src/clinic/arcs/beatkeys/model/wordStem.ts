// The tokens a note is read as when it is matched against the moment kinds:
// plain lower-case words, each cut to a rough stem so that "betrayed" and
// "confesses" meet "betrayal" and "confession".

/** The lower-case tokens of a text: anything but a–z, 0–9, white space and hyphens separates, and so do hyphens. */
export function plainTokens(text: string): string[] {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9\s-]/g, " ")
    .split(/[\s-]+/)
    .filter((t) => t !== "");
}

/** A token's stem: a few English endings ("-ing", "-ies", "-ed", "-es", a single "-s") taken off. */
export function stemToken(t: string): string {
  if (t.length > 5 && t.endsWith("ing")) return t.slice(0, -3);
  if (t.length > 4 && t.endsWith("ies")) return `${t.slice(0, -3)}y`;
  if (t.length > 4 && (t.endsWith("ed") || /(ses|xes|zes|ches|shes)$/.test(t))) return t.slice(0, -2);
  if (t.length > 3 && t.endsWith("s") && !t.endsWith("ss")) return t.slice(0, -1);
  return t;
}

/** The stemmed tokens of a text. */
export function stemTokens(text: string): string[] {
  return plainTokens(text).map(stemToken);
}

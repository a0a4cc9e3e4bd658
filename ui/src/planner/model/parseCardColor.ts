/** A card colour read from its text: the hex colour and how it is shown. */
export interface CardColor {
  readonly hex: string;
  readonly mode: "fill" | "accent";
}

/** Reads "fill:#hex", "accent:#hex" or a bare "#hex"; null for empty text. */
export function parseCardColor(text: string | null | undefined): CardColor | null {
  if (typeof text !== "string") return null;
  const t = text.trim();
  if (t === "") return null;
  if (t.startsWith("fill:")) return { hex: t.slice(5).trim(), mode: "fill" };
  if (t.startsWith("accent:")) return { hex: t.slice(7).trim(), mode: "accent" };
  return { hex: t, mode: "accent" };
}

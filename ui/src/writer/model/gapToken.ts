// The gap trigger's token: what a trigger setting types, and whether the
// token must start a word to fire.

/** The trigger setting of the writing settings. */
export type GapTrigger = "xxxx" | "tk" | "custom";

/** The token a trigger setting types: "XXXX", "TK", or the trimmed custom text; "" switches capture off. */
export function gapToken(trigger: GapTrigger | string, custom: string | null | undefined): string {
  if (trigger === "xxxx") return "XXXX";
  if (trigger === "tk") return "TK";
  if (trigger === "custom") return (custom ?? "").trim();
  return "";
}

/** True when a token must follow a word boundary: any token that is not one character repeated. */
export function gapTokenNeedsBoundary(token: string): boolean {
  const chars = [...token];
  return chars.length > 0 && chars.some((c) => c.toLowerCase() !== chars[0].toLowerCase());
}

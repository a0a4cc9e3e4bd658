import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

const tokensCss = readFileSync(new URL("./tokens.css", import.meta.url), "utf8");

/** The custom properties declared in the rule whose selector list starts with `selector`. */
function block(selector: string): Record<string, string> {
  const at = tokensCss.indexOf(`${selector}\n`);
  if (at < 0) throw new Error(`no rule for ${selector}`);
  const body = tokensCss.slice(tokensCss.indexOf("{", at) + 1, tokensCss.indexOf("}", at));
  const out: Record<string, string> = {};
  for (const m of body.matchAll(/(--qm-[\w-]+):\s*([^;]+);/g)) out[m[1]] = m[2].trim();
  return out;
}

/** The relative luminance of "#rrggbb" (WCAG 2). */
function luminance(hex: string): number {
  const channel = (i: number) => {
    const v = parseInt(hex.slice(i, i + 2), 16) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

function contrast(a: string, b: string): number {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

const LIGHT = block(":root,");
// The dark look declares what differs; the rest is the same in both.
const DARK = { ...LIGHT, ...block(":root.theme-obsidian,") };

const GROUNDS = ["--qm-surface", "--qm-raised", "--qm-overlay", "--qm-sunk", "--qm-paper"];
const INKS = [
  "--qm-ink",
  "--qm-ink-soft",
  "--qm-muted",
  "--qm-accent",
  "--qm-accent-strong",
  "--qm-danger",
  "--qm-success",
  "--qm-warning",
];

describe("the chrome's colours", () => {
  it.each([
    ["light", LIGHT],
    ["dark", DARK],
  ] as const)("every ink reads at 4.5:1 or more on every ground of the %s look", (_look, tokens) => {
    const below: string[] = [];
    for (const ink of INKS)
      for (const ground of GROUNDS) {
        const ratio = contrast(tokens[ink], tokens[ground]);
        if (ratio < 4.5) below.push(`${ink} on ${ground}: ${ratio.toFixed(2)}`);
      }
    expect(below).toEqual([]);
  });

  it.each([
    ["light", LIGHT],
    ["dark", DARK],
  ] as const)("the ink on a filled accent reads at 4.5:1 or more in the %s look", (_look, tokens) => {
    expect(contrast(tokens["--qm-on-accent"], tokens["--qm-accent"])).toBeGreaterThanOrEqual(4.5);
    expect(contrast(tokens["--qm-on-accent"], tokens["--qm-accent-strong"])).toBeGreaterThanOrEqual(4.5);
  });

  it("gives every colour of the light look a plain hex value, and the dark look only names the light look has", () => {
    for (const name of [...GROUNDS, ...INKS, "--qm-on-accent"]) expect(LIGHT[name], name).toMatch(/^#[0-9a-f]{6}$/);
    for (const name of Object.keys(block(":root.theme-obsidian,"))) expect(LIGHT, name).toHaveProperty(name);
  });
});

/** The text a PNG keeps under `keyword` in a tEXt chunk, or null. */
function pngText(bytes: Buffer, keyword: string): string | null {
  for (let at = 8; at + 8 <= bytes.length; at += 12 + bytes.readUInt32BE(at)) {
    if (bytes.toString("latin1", at + 4, at + 8) !== "tEXt") continue;
    const data = bytes.toString("latin1", at + 8, at + 8 + bytes.readUInt32BE(at));
    const nul = data.indexOf("\0");
    if (data.slice(0, nul) === keyword) return data.slice(nul + 1);
  }
  return null;
}

describe("the cards' resting shadow, drawn ahead", () => {
  // scripts/card-shadow-images.mjs draws the images again after --qm-shadow-1 changes.
  it.each([
    ["light", LIGHT],
    ["dark", DARK],
  ] as const)("is the image of the %s look's own --qm-shadow-1", (_look, tokens) => {
    const file = /^url\("(.+)"\)$/.exec(tokens["--qm-shadow-1-image"] ?? "")?.[1];
    expect(file).toBeDefined();
    expect(pngText(readFileSync(new URL(file!, import.meta.url)), "qm-shadow")).toBe(tokens["--qm-shadow-1"]);
  });
});

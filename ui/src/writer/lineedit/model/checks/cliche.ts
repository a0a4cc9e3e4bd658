// Clichés: stock phrases, each matched in its common variants.

import { matchesOutside, type BlockText } from "../blockText";
import type { HitSink } from "../lineHit";

const PRONOUN = "(?:she|he|i|they|we|you)";
const POSSESSIVE = "(?:her|his|my|their|your)";

const CLICHES: readonly (readonly [string, string])[] = [
  ["heart pounded", "heart (?:pounded|was pounding|hammered|raced|was racing)"],
  ["heart skipped a beat", "heart skipped a beat"],
  [
    "the breath you didn't know you were holding",
    `breath ${PRONOUN} (?:didn't|didn’t|did not) know ${PRONOUN} (?:was|were|had been) holding`,
  ],
  ["blood ran cold", "blood ran cold"],
  ["a shiver down the spine", `(?:a )?(?:chill|shivers?) (?:ran|went|crept|shot) (?:up|down) ${POSSESSIVE} spine`],
  ["a lump in the throat", "a lump in (?:the|her|his|my|their|your) throat"],
  ["in the nick of time", "in the nick of time"],
  ["at the end of the day", "at the end of the day"],
  ["all hell broke loose", "all hell broke loose"],
  ["time stood still", "time stood still"],
  ["the dead of night", "dead of (?:the )?night"],
  ["the calm before the storm", "the calm before the storm"],
  ["only time will tell", "only time will tell"],
  ["stopped dead in their tracks", `stopped dead in ${POSSESSIVE} tracks`],
  ["white as a sheet", "white as a sheet"],
  ["cold as ice", "cold as ice"],
  ["quiet as a mouse", "quiet as a mouse"],
  ["every fibre of their being", `every (?:fibre|fiber) of ${POSSESSIVE} being`],
  ["piercing eyes", "piercing (?:blue |green |grey |gray )?eyes"],
  ["deafening silence", "(?:a )?deafening silence"],
  ["without further ado", "without further ado"],
  ["little did they know", `little did ${PRONOUN} know`],
  ["butterflies in the stomach", `butterflies in ${POSSESSIVE} stomach`],
  ["the silence was deafening", "the silence was deafening"],
  ["a whirlwind", "whirlwind (?:romance|of emotions)"],
  ["fit as a fiddle", "fit as a fiddle"],
  ["brave new world", "brave new world"],
  ["the rest is history", "the rest is history"],
  ["crystal clear", "crystal clear"],
  ["scared to death", "scared to death"],
];

const PATTERNS = CLICHES.map(([label, body]) => ({ label, re: new RegExp(`\\b${body.replace(/ /g, "\\s+")}\\b`, "giu") }));

/** Stock phrases in narration. */
export function clicheCheck(b: BlockText, out: HitSink): void {
  for (const { label, re } of PATTERNS) {
    for (const m of matchesOutside(b, re)) {
      out.add(
        "cliche",
        m.index,
        m.index + m[0].length,
        `cliche:${label}`,
        `“${label}” is a stock phrase. Find the detail only this moment has.`,
      );
    }
  }
}

// Test helpers: the dictionaries the build serves, read from where the set-up
// installed them, and a tiny dictionary for tests that only need a checker.

import { readFileSync } from "node:fs";
import { dictionaryAssets } from "../../../../scripts/dictionaries";
import type { ReadText } from "../worker/checkers";

/** Reads "/dictionaries/…" from the installed files, as the served build would answer. */
export const readInstalled: ReadText = async (url) => {
  const file = dictionaryAssets()[url.replace(/^\//, "")];
  if (!file) throw new Error(`${url}: 404`);
  return readFileSync(file, "utf8");
};

const TINY_AFF = "SET UTF-8\nTRY esiaénrtolcdugmfphbyvkw\nSFX S Y 1\nSFX S 0 s .\n";
const TINY_DIC = "6\ncat/S\ndog/S\nthe\nsat\nmat\nParis\n";

/** A reader serving the same small dictionary under both names. */
export const readTiny: ReadText = async (url) => {
  if (url.endsWith(".aff")) return TINY_AFF;
  if (url.endsWith(".dic")) return TINY_DIC;
  throw new Error(`${url}: 404`);
};

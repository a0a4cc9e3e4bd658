// The options of one beat's scan, built from the settings and the project's
// line sheet, and the split the engine makes between what changes the flags
// found and what only filters them.

import type { WritingSettings } from "../../../settings";
import { LINE_CHECK_IDS, type LineCheckId } from "./lineChecks";
import type { LineHit } from "./lineHit";
import { lineAllowKey } from "./lineKeys";
import type { LineSheet } from "./lineSheet";
import { castWords } from "./lineWords";
import type { LineOptions, ScanSettings } from "./scanContext";

/** The Line Editing settings of the `writing` group, as the store hands them out (frozen lists). */
type LineSettings = Readonly<Pick<WritingSettings, "lineQuotes" | "lineEllipsis" | "lineDash">> & {
  readonly lineChecksOff: readonly LineCheckId[];
  readonly lineIgnore: readonly string[];
};

export interface BeatLineInputs {
  readonly writing: LineSettings;
  readonly spellLang: "en-GB" | "en-US";
  /** Null where the editor has no project sheet. */
  readonly sheet: LineSheet | null;
  readonly beatKey: string;
  readonly names: readonly string[];
  readonly isWord?: (word: string) => boolean;
}

/** A beat's options: checks on less those switched off ("house" only with a house choice), silenced keys, its allowed places. */
export function lineEditOptions(input: BeatLineInputs): LineOptions {
  const { writing: w, sheet } = input;
  const house = { quotes: w.lineQuotes, ellipsis: w.lineEllipsis, dash: w.lineDash };
  const anyHouse = house.quotes !== "any" || house.ellipsis !== "any" || house.dash !== "any";
  const checks = new Set<LineCheckId>(LINE_CHECK_IDS.filter((id) => !w.lineChecksOff.includes(id) && (id !== "house" || anyHouse)));
  const ignore = new Set([...w.lineIgnore, ...(sheet?.words ?? [])]);
  const allow = new Set((sheet?.allowed ?? []).filter((a) => a.beat === input.beatKey).map((a) => lineAllowKey(a.key, a.ctx)));
  return { checks, ignore, allow, names: input.names, isWord: input.isWord, lang: input.spellLang, house };
}

/** The options that change what the checks find; a change of these rescans every block. */
export function scanSettingsOf(options: LineOptions): ScanSettings {
  const castNames = [...new Set(options.names.flatMap((n) => n.split(/\s+/)).filter(Boolean))];
  return { cast: castWords(options.names), castNames, isWord: options.isWord, lang: options.lang, house: options.house };
}

/** True when two option sets find the same flags before filtering. */
export function sameScanSettings(a: LineOptions, b: LineOptions): boolean {
  const h = (o: LineOptions) => `${o.house.quotes}|${o.house.ellipsis}|${o.house.dash}|${o.lang}`;
  return a.isWord === b.isWord && h(a) === h(b) && a.names.length === b.names.length && a.names.every((n, i) => n === b.names[i]);
}

/** Whether a flag is shown under the options: its check is on, its key not silenced, its place not allowed. */
export function keepsHit(options: LineOptions, hit: Pick<LineHit, "check" | "key" | "ctx">): boolean {
  return options.checks.has(hit.check) && !options.ignore.has(hit.key) && !options.allow.has(lineAllowKey(hit.key, hit.ctx));
}

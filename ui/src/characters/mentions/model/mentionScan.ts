// The scan for characters named on the active board's cards that do not
// list them: each character is looked for by the first word of its name and
// by every other name of its bio's "Also Called", and Apply adds the chosen
// names to the cards they were found on.

import { characterMentions, firstWordOf, withMentionedCharacter, type ScanCard } from "../../../planner/toolbar";
import type { Board } from "../../../planner/model";
import type { MentionFinding } from "../../../mentions";
import { characterAliases, orderedCast } from "../../model";

/** What the scan reads of the characters' records. */
export interface MentionScanInput {
  cast: readonly string[];
  pillOrder: readonly string[];
  bios: Readonly<Record<string, unknown>>;
}

/** The words a character is found by: its name's first word, then its other names. */
export function mentionWords(name: string, aliases: Readonly<Record<string, readonly string[]>>): string[] {
  return [firstWordOf(name), ...(aliases[name] ?? [])];
}

/** The characters found on cards that do not list them, in pill order within equal counts, most cards first. */
export function scanForMentions(board: Board, input: MentionScanInput): MentionFinding<ScanCard>[] {
  const aliases = characterAliases(input.bios);
  return characterMentions(board, orderedCast(input.cast, input.pillOrder), (name) => mentionWords(name, aliases)).map((r) => ({
    name: r.name,
    matches: r.cards,
  }));
}

/** The board with each chosen character added to the cards it was found on. */
export function withMentions(board: Board, chosen: readonly MentionFinding<ScanCard>[]): Board {
  return chosen.reduce((b, f) => withMentionedCharacter(b, f.name, f.matches), board);
}

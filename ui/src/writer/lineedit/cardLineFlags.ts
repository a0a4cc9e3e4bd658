// The Line Editing flags left on a card whose editor is not open (the
// Schedule's revision estimate): the Beat Writer's own scan over the stored
// note, kept per beat by its text and the options, so a plan rebuilt every
// minute scans only the cards that changed.

import type { WritingStyle } from "../model";
import { noteLineBlocks } from "./domBlocks";
import { lineEditOptions, lineEditReads, scanLineEdit, type BeatLineInputs, type LineOptions } from "./model";

/** A card's prose and what decides whether Line Editing reads it. */
export interface CardProse {
  readonly beatKey: string;
  readonly note: string | null | undefined;
  readonly style: WritingStyle;
  readonly research: boolean;
}

/** The settings, sheet and cast every card is read with. */
export type CardLineInputs = Omit<BeatLineInputs, "beatKey">;

export interface CardLineFlags {
  /** The flags the Beat Writer would count for the card, or null when Line Editing does not read it. */
  count(card: CardProse, inputs: CardLineInputs): number | null;
}

interface Kept {
  note: string;
  key: string;
  isWord: LineOptions["isWord"];
  count: number | null;
}

function optionsKey(o: LineOptions): string {
  const h = o.house;
  return [
    [...o.checks].join(","),
    [...o.ignore].join("\u0002"),
    [...o.allow].join("\u0002"),
    o.names.join("\u0002"),
    o.lang,
    h.quotes,
    h.ellipsis,
    h.dash,
  ].join("\u0001");
}

export function cardLineFlags(): CardLineFlags {
  const kept = new Map<string, Kept>();
  return {
    count(card, inputs) {
      if (!lineEditReads(card.style, card.research)) return null;
      const options = lineEditOptions({ ...inputs, beatKey: card.beatKey });
      const note = card.note ?? "";
      const key = optionsKey(options);
      const had = kept.get(card.beatKey);
      if (had && had.note === note && had.key === key && had.isWord === options.isWord) return had.count;
      const blocks = noteLineBlocks(note);
      const count = blocks ? scanLineEdit(blocks, options).length : null;
      kept.set(card.beatKey, { note, key, isWord: options.isWord, count });
      return count;
    },
  };
}

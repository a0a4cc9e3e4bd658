// The messages between the page and the spelling worker. Every request has an
// id and gets exactly one answer with that id.

import type { DictionaryName } from "../model";

export type SpellRequest =
  /** Which of the words the dictionary rejects. */
  | { id: number; op: "check"; name: DictionaryName; words: string[] }
  /** Ordered suggestions for one word. */
  | { id: number; op: "suggest"; name: DictionaryName; word: string }
  /** Custom words, added to every dictionary loaded now or later. */
  | { id: number; op: "addWords"; words: string[] };

export type SpellAnswer = { id: number; ok: true; value: string[] } | { id: number; ok: false; error: string };

// What the checks need from the writer before they can check more: dates for
// flashbacks and flash forwards, days for scenes, birth dates for ages.

import type { InferredDays } from "../../storydays/model";
import { storyDayMax } from "../../storydays/model";
import { ageEvents, bornOf, type AgeRecords } from "./ages";
import type { CheckedCard } from "./checkedCards";
import type { ContinuityWarning } from "./warnings";

export interface SceneNeedItem {
  key: string;
  text: string;
  where: string;
  slot: number;
  stack: number | null;
}

export interface CharacterNeedItem {
  key: string;
  text: string;
  char: string;
}

export interface ContinuityNeed {
  id: "fb-date" | "ff-date" | "day" | "born";
  label: string;
  unlocks: string;
  items: (SceneNeedItem | CharacterNeedItem)[];
}

const sceneItem = (prefix: string, c: CheckedCard): SceneNeedItem => ({
  key: `${prefix}${c.uid}`,
  text: c.title || "Untitled scene",
  where: c.label,
  slot: c.slot,
  stack: c.stack,
});

/** True when days are in use: some day reaches 2, or the writer set one. */
export function daysInUse(cards: readonly CheckedCard[], inferred: InferredDays): boolean {
  return storyDayMax(inferred) >= 2 || cards.some((c) => inferred.get(c.uid)?.setDay === true);
}

/** The needs that have items, in their order. */
export function continuityNeeds(
  cards: readonly CheckedCard[],
  inferred: InferredDays,
  warnings: readonly ContinuityWarning[],
  records: AgeRecords,
): ContinuityNeed[] {
  const info = (c: CheckedCard) => inferred.get(c.uid);
  const goesBack = new Set(warnings.filter((w) => w.kind === "goes-back").map((w) => w.uids[0]));
  const needs: ContinuityNeed[] = [
    {
      id: "fb-date",
      label: "Flashback date",
      unlocks: "These scenes are flashbacks with no date yet. A date lets the app check each one sits before the story around it.",
      items: cards.filter((c) => info(c)?.flashback && c.date === null).map((c) => sceneItem("fd:", c)),
    },
    {
      id: "ff-date",
      label: "Flash forward date",
      unlocks: "These scenes are flash forwards with no date yet. A date lets the app check each one sits after the story before it.",
      items: cards.filter((c) => info(c)?.flashForward && c.date === null).map((c) => sceneItem("ffd:", c)),
    },
    {
      id: "day",
      label: "Day",
      unlocks: "These scenes have no day yet. With one, the app can check the days run forward and agree with the dates.",
      items: !daysInUse(cards, inferred)
        ? []
        : cards
            .filter((c) => {
              const i = info(c);
              if (!i || i.flashback || i.flashForward || i.before || i.day !== null) return false;
              return !goesBack.has(c.uid) && !(c.stack !== null && c.parent !== null && goesBack.has(c.parent));
            })
            .map((c) => sceneItem("nd:", c)),
    },
    {
      id: "born",
      label: "Born",
      unlocks: "These characters have an age at a dated event. A birth date in their Bio lets the app check it.",
      items: [...new Set(ageEvents(records).map((e) => e.name))]
        .filter((name) => bornOf(records, name) === null)
        .sort()
        .map((name) => ({ key: `nb:${name}`, text: name, char: name })),
    },
  ];
  return needs.filter((n) => n.items.length > 0);
}

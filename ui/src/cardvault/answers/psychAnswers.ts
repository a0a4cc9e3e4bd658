// The psychology cards' answers: a depth band's cards, the search, and the
// bands of the Index's sidebar, from the slim catalogue.

import { bandOfLens, DEPTH_BANDS, LENS_FAMILIES, LENS_TO_BAND } from "./tables";
import { compareText, item, list, number, orNull, pageOf, text, type Item } from "./read";
import type { Catalogue } from "./techniqueAnswers";

function cardsOf(c: Catalogue): Item[] {
  return list(c.raw.psych, "psych");
}

function lensesOf(c: Catalogue): Item[] {
  return list(item(c.raw.taxonomy).psychLenses, "taxonomy.psychLenses");
}

/** Cards in lens display order (a lens the taxonomy lacks counts 0), then by card number. */
function sorter(c: Catalogue): (a: Item, b: Item) => number {
  const order = new Map<unknown, number>();
  for (const lens of lensesOf(c)) if (!order.has(lens.name)) order.set(lens.name, number(lens.displayOrder));
  const rank = (lens: unknown) => order.get(lens) ?? 0;
  return (a, b) => rank(a.lensName) - rank(b.lensName) || compareText(a.cardNum, b.cardNum);
}

/** The four bands with their lenses and counts, for the Index's sidebar. */
export function psychAreas(c: Catalogue) {
  const cards = cardsOf(c);
  const counts = new Map<unknown, number>();
  for (const card of cards) counts.set(card.lensName, (counts.get(card.lensName) ?? 0) + 1);
  const lenses = lensesOf(c);
  const areas = DEPTH_BANDS.map((band) => {
    const own = lenses
      .filter((lens) => typeof lens.name === "string" && LENS_TO_BAND.get(lens.name) === band.slug)
      .map((lens) => ({ lensName: lens.name, color: orNull(lens.color), count: counts.get(lens.name) ?? 0 }));
    return { ...band, totalCount: own.reduce((sum, l) => sum + l.count, 0), lenses: own };
  });
  return { areas, count: cards.length };
}

function countLevels(cards: Item[], into: Record<string, number>): Record<string, number> {
  for (const card of cards) {
    const level = text(card.level);
    into[level] = (into[level] ?? 0) + 1;
  }
  return into;
}

export function psychArea(c: Catalogue, slug: string) {
  const band = slug.toLowerCase();
  const lenses = LENS_FAMILIES[band];
  if (!Object.hasOwn(LENS_FAMILIES, band) || !lenses) return null;
  const cmp = sorter(c);
  const cards = cardsOf(c)
    .filter((card) => lenses.includes(text(card.lensName)))
    .sort(cmp);
  const order = new Map(lensesOf(c).map((l) => [l.name, number(l.displayOrder)]));
  const lensGroups = [...lenses]
    .sort((a, b) => (order.get(a) ?? 0) - (order.get(b) ?? 0))
    .map((lensName) => ({
      lensName,
      levels: countLevels(
        cards.filter((card) => card.lensName === lensName),
        {},
      ),
    }));
  return {
    cards: cards.map((card) => ({
      id: card.id,
      cardNum: card.cardNum,
      lensName: card.lensName,
      lensColor: card.lensColor,
      level: card.level,
      title: card.title,
      subtitle: card.subtitle,
      thinker: card.thinker,
      intensity: card.intensity,
      definition: card.definition,
      powerSuspense: card.powerSuspense,
      powerEmpathy: card.powerEmpathy,
      powerLogic: card.powerLogic,
    })),
    lensGroups,
    levelTotals: countLevels(cards, { All: cards.length }),
    totalCount: cards.length,
  };
}

function mentions(card: Item, search: string): boolean {
  const has = (v: unknown) => text(v).toLowerCase().includes(search);
  return has(card.title) || has(card.subtitle) || has(card.definition) || (Array.isArray(card.aliases) && card.aliases.some(has));
}

export function psychSearch(c: Catalogue, query: URLSearchParams) {
  const search = (query.get("search") ?? "").trim().toLowerCase();
  const lens = query.get("lens");
  const area = (query.get("area") ?? "").toLowerCase();
  const level = query.get("level");
  const lensSet = lens ? [lens] : Object.hasOwn(LENS_FAMILIES, area) ? LENS_FAMILIES[area] : null;
  const found = cardsOf(c)
    .filter(
      (card) =>
        (lensSet === null || lensSet.includes(text(card.lensName))) &&
        (!level || card.level === level) &&
        (search === "" || mentions(card, search)),
    )
    .sort(sorter(c));
  const { items, page, limit, total, pages } = pageOf(found, query);
  return {
    data: items.map((card) => ({
      id: card.id,
      cardNum: card.cardNum,
      title: card.title,
      subtitle: card.subtitle,
      thinker: card.thinker,
      aliases: Array.isArray(card.aliases) ? card.aliases : [],
      definition: card.definition,
      lensName: card.lensName,
      lensColor: card.lensColor,
      level: card.level,
      intensity: card.intensity,
      powerSuspense: card.powerSuspense,
      powerEmpathy: card.powerEmpathy,
      powerLogic: card.powerLogic,
      area: bandOfLens(card.lensName),
    })),
    meta: { total, page, limit, pages },
  };
}

// The technique library's answers: the Index and its search, the Story
// Dazed stages, the Clinic and the deck of every technique, all from the
// slim catalogue. Each returns the answer's value, or null for a path or
// slug it does not know; a catalogue it cannot read makes it throw.

import { STORY_STAGES } from "./tables";
import { compareText, item, list, number, orNull, pageOf, text, type Item } from "./read";

export interface Catalogue {
  readonly techniques: Item[];
  readonly raw: Item;
}

/** The catalogue with its technique list checked. */
export function readCatalogue(value: unknown): Catalogue {
  const raw = item(value);
  return { raw, techniques: list(raw.techniques, "techniques") };
}

function categoriesOf(c: Catalogue): Item[] {
  return list(item(c.raw.taxonomy).categories, "taxonomy.categories");
}

function familyColour(c: Catalogue, family: unknown): unknown {
  const colours = item(c.raw.lensColors);
  return typeof family === "string" && typeof colours[family] === "string" ? colours[family] : null;
}

/** Categories grouped by lens family in catalogue order, groups sorted by their first category's display order. */
function lensGroups(c: Catalogue, categories: Item[], entry: (category: Item) => Record<string, unknown>) {
  const groups = new Map<unknown, { lensName: unknown; displayOrder: unknown; color: unknown; categories: Record<string, unknown>[] }>();
  for (const category of categories) {
    const family = category.craftLensName;
    let group = groups.get(family);
    if (!group) {
      group = {
        lensName: orNull(family),
        displayOrder: orNull(category.craftLensDisplayOrder),
        color: familyColour(c, family),
        categories: [],
      };
      groups.set(family, group);
    }
    group.categories.push(entry(category));
  }
  return [...groups.values()].sort((a, b) => number(a.displayOrder) - number(b.displayOrder));
}

function countBy(items: Item[], key: string): Map<unknown, number> {
  const counts = new Map<unknown, number>();
  for (const it of items) counts.set(it[key], (counts.get(it[key]) ?? 0) + 1);
  return counts;
}

function byTechniqueNumber(a: Item, b: Item): number {
  return compareText(a.techniqueNumber, b.techniqueNumber);
}

export function archiveMeta(c: Catalogue, psychAreas: unknown, psychCardCount: number) {
  const counts = countBy(c.techniques, "categoryId");
  const groups = lensGroups(c, categoriesOf(c), (cat) => ({ id: orNull(cat.id), name: orNull(cat.name), count: counts.get(cat.id) ?? 0 }));
  return { data: { lensGroups: groups, totalCount: c.techniques.length, psychAreas, psychCardCount } };
}

export function stageCounts(c: Catalogue) {
  const counts = countBy(c.techniques, "storyStage");
  return { data: STORY_STAGES.map((s) => ({ stage: s.name, count: counts.get(s.name) ?? 0 })) };
}

export function stageAnswer(c: Catalogue, slug: string) {
  const stage = STORY_STAGES.find((s) => s.slug === slug);
  if (!stage) return null;
  const techniques = c.techniques.filter((t) => t.storyStage === stage.name);
  const tierTotals: Record<string, number> = { All: techniques.length };
  for (const t of techniques) {
    const tier = text(t.difficultyTier);
    if (tier !== "") tierTotals[tier] = (tierTotals[tier] ?? 0) + 1;
  }
  const categories = categoriesOf(c).filter((cat) => cat.storyStage === stage.name);
  return {
    data: {
      tierTotals,
      techniques: techniques.map((t) => ({
        id: t.id,
        name: t.name,
        techniqueNumber: t.techniqueNumber,
        definition: t.definition,
        categoryName: t.categoryName,
        lensName: t.craftLens,
        lensColor: t.lensColor,
        pacingDelta: orNull(t.pacingDelta),
        cognitiveLoad: orNull(t.cognitiveLoad),
        powerSuspense: orNull(t.powerSuspense),
        difficultyTier: orNull(t.difficultyTier),
      })),
      lensGroups: lensGroups(c, categories, (cat) => ({ id: orNull(cat.id), name: orNull(cat.name) })),
      stageTechniquesTotal: techniques.length,
    },
  };
}

export function techniqueIds(c: Catalogue) {
  return { techniques: c.techniques.map((t) => ({ id: t.id, storyStage: orNull(t.storyStage) })) };
}

function problemsOf(c: Catalogue): Item[] {
  return list(item(c.raw.clinic).problems, "clinic.problems");
}

function idSet(v: unknown): Set<unknown> {
  return new Set(Array.isArray(v) ? v : []);
}

export function clinicList(c: Catalogue) {
  return {
    data: problemsOf(c).map((p) => {
      const categories = idSet(p.categoryIds);
      const treated = new Set(c.techniques.filter((t) => categories.has(t.categoryId)).map((t) => t.id));
      return {
        id: p.id,
        title: p.title,
        description: p.description,
        slug: p.slug,
        groupName: p.groupName,
        groupOrder: p.groupOrder,
        displayOrder: p.displayOrder,
        techniqueCount: treated.size,
      };
    }),
  };
}

export function clinicProblem(c: Catalogue, slug: string) {
  const problem = problemsOf(c).find((p) => p.slug === slug);
  if (!problem) return null;
  const categories = idSet(problem.categoryIds);
  const chosen = c.techniques.filter((t) => categories.has(t.categoryId));
  const present = new Set(chosen.map((t) => t.id));
  const byId = new Map(c.techniques.map((t) => [t.id, t]));
  for (const id of Array.isArray(problem.directTechniqueIds) ? problem.directTechniqueIds : []) {
    const t = byId.get(id);
    if (t && !present.has(id)) {
      chosen.push(t);
      present.add(id);
    }
  }
  chosen.sort(byTechniqueNumber);
  return {
    data: {
      problem: { id: problem.id, title: problem.title, description: problem.description, slug: problem.slug },
      techniques: chosen.map((t) => ({
        id: t.id,
        techniqueNumber: t.techniqueNumber,
        name: t.name,
        definition: t.definition,
        categoryName: t.categoryName,
        pacingDelta: orNull(t.pacingDelta),
        cognitiveLoad: orNull(t.cognitiveLoad),
        powerSuspense: orNull(t.powerSuspense),
      })),
    },
  };
}

function lower(v: unknown): string {
  return text(v).toLowerCase();
}

function mentions(t: Item, search: string): boolean {
  if (lower(t.name).includes(search) || lower(t.definition).includes(search)) return true;
  return Array.isArray(t.aliases) && t.aliases.some((a) => lower(a).includes(search));
}

/** A minimum power filter: null when the parameter is absent or not a number. */
function minimum(query: URLSearchParams, name: string): number | null {
  const raw = query.get(name);
  if (raw === null || raw.trim() === "") return null;
  const n = Number(raw);
  return Number.isFinite(n) ? n : null;
}

export function techniqueSearch(c: Catalogue, query: URLSearchParams) {
  const search = query.get("search");
  const needle = search === null ? null : search.trim().toLowerCase();
  const stage = query.get("stage");
  const categoryId = query.get("categoryId");
  const load = query.get("cognitiveLoad");
  const pacing = query.get("pacingDelta");
  const mins: [string, number | null][] = [
    ["powerSuspense", minimum(query, "minSuspense")],
    ["powerEmpathy", minimum(query, "minEmpathy")],
    ["powerLogic", minimum(query, "minLogic")],
  ];
  const found = c.techniques.filter(
    (t) =>
      (stage === null || t.storyStage === stage) &&
      (categoryId === null || text(t.categoryId) === categoryId) &&
      (needle === null || mentions(t, needle)) &&
      mins.every(([key, min]) => min === null || number(t[key]) >= min) &&
      (load === null || t.cognitiveLoad === load) &&
      (pacing === null || t.pacingDelta === pacing),
  );
  found.sort(byTechniqueNumber);
  const { items, page, limit, total, pages } = pageOf(found, query);
  return {
    data: items.map((t) => ({
      id: t.id,
      name: t.name,
      techniqueNumber: t.techniqueNumber,
      definition: t.definition,
      categoryName: t.categoryName,
      storyStage: t.storyStage,
      lensColor: t.lensColor,
      pacingDelta: orNull(t.pacingDelta),
      cognitiveLoad: orNull(t.cognitiveLoad),
      powerSuspense: orNull(t.powerSuspense),
      aliases: Array.isArray(t.aliases) ? t.aliases : [],
    })),
    meta: { total, page, limit, totalPages: pages },
  };
}

// The Index's sidebar as the library answers it: the lens families with
// their categories, and the psychology areas with their lenses, with counts.

import { isPlainObject } from "../../kit/json";

export interface IndexFamily {
  name: string;
  categories: { id: string; name: string; count: number }[];
}

export interface IndexArea {
  slug: string;
  label: string;
  total: number;
  lenses: { name: string; count: number }[];
}

export interface IndexMeta {
  families: IndexFamily[];
  techniqueCount: number;
  areas: IndexArea[];
  psychCount: number;
}

const str = (v: unknown) => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const num = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : 0);
const items = (v: unknown) => (Array.isArray(v) ? v.filter(isPlainObject) : []);

/** The sidebar of a "/api/archive/meta" answer, or null when it has none. */
export function readIndexMeta(json: unknown): IndexMeta | null {
  const data = isPlainObject(json) && isPlainObject(json.data) ? json.data : null;
  if (!data) return null;
  return {
    families: items(data.lensGroups).map((g) => ({
      name: str(g.lensName),
      categories: items(g.categories).map((c) => ({ id: str(c.id), name: str(c.name), count: num(c.count) })),
    })),
    techniqueCount: num(data.totalCount),
    areas: items(data.psychAreas).map((a) => ({
      slug: str(a.slug),
      label: str(a.label),
      total: num(a.totalCount),
      lenses: items(a.lenses).map((l) => ({ name: str(l.lensName), count: num(l.count) })),
    })),
    psychCount: num(data.psychCardCount),
  };
}

/** The items and total of a paged list answer ({data, meta: {total}}). */
export function readPaged(json: unknown): { items: unknown[]; total: number; pages: number } {
  const raw = isPlainObject(json) ? json : {};
  const list = Array.isArray(raw.data) ? raw.data : [];
  const meta = isPlainObject(raw.meta) ? raw.meta : {};
  const total = num(meta.total);
  const limit = num(meta.limit) || 20;
  return { items: list, total, pages: num(meta.totalPages) || num(meta.pages) || Math.ceil(total / limit) };
}

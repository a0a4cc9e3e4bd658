// The help articles as the online service sends them: sections of articles,
// an article's body perhaps with them or asked for on its own.

/** One help article; `html` is present when the section list carried it. */
export interface HelpArticle {
  readonly id: string;
  readonly label: string;
  readonly html?: string;
}

/** A section of the help page's sidebar. */
export interface HelpSection {
  readonly id: string;
  readonly label: string;
  readonly articles: readonly HelpArticle[];
}

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

function articleOf(v: unknown): HelpArticle | null {
  if (!isRecord(v) || typeof v.id !== "string" || typeof v.label !== "string") return null;
  if (v.html !== undefined && typeof v.html !== "string") return null;
  return v.html === undefined ? { id: v.id, label: v.label } : { id: v.id, label: v.label, html: v.html };
}

/** The sections of an answer to "/api/help", or null when it is not a list of sections. */
export function helpSectionsOf(json: unknown): HelpSection[] | null {
  if (!Array.isArray(json)) return null;
  const sections: HelpSection[] = [];
  for (const s of json) {
    if (!isRecord(s) || typeof s.id !== "string" || typeof s.label !== "string" || !Array.isArray(s.articles)) return null;
    const articles = s.articles.map(articleOf);
    if (articles.some((a) => a === null)) return null;
    sections.push({ id: s.id, label: s.label, articles: articles as HelpArticle[] });
  }
  return sections;
}

/** The body of an answer to "/api/help/<id>": its html, empty when it has none; null when the answer is not an object. */
export function helpArticleHtmlOf(json: unknown): string | null {
  if (!isRecord(json)) return null;
  return typeof json.html === "string" ? json.html : "";
}

/** The path an article's body is asked at. */
export function helpArticlePath(id: string): string {
  return `/api/help/${encodeURIComponent(id)}`;
}

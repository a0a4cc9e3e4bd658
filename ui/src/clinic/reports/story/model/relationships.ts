// Undramatised Relationships: every link of the Motivation Matrix checked
// against the scenes where all its characters share the page.

import type { SceneRow } from "../../window/model/sceneRows";

export interface MatrixLinkIn {
  id: string;
  linkType: string | null;
  name: string;
  isWritten: boolean;
  /** The distinct characters of its entries. */
  chars: string[];
}

export interface StagedLink extends MatrixLinkIn {
  scenes: SceneRow[];
  label: string;
  colour: string;
}

export interface Relationships {
  links: StagedLink[];
  staged: StagedLink[];
  stranded: StagedLink[];
  coverage: number;
}

export const NO_LINKS =
  "No character relationships defined yet. Build links between characters in the Character Motivation Matrix, then tag both characters to the scenes where their dynamic plays out.";

const TYPES: Readonly<Record<string, { label: string; colour: string }>> = {
  clash: { label: "Clash", colour: "#ef4444" },
  complement: { label: "Complement", colour: "#22c55e" },
  mirror: { label: "Mirror", colour: "#0ea5e9" },
  trigger: { label: "Trigger", colour: "#f59e0b" },
};
const GREY = "#9ca3af";

/** The Matrix links in the form the report reads, from the matrix's stored record. */
export function matrixLinksOf(cmm: unknown): MatrixLinkIn[] {
  const links = cmm !== null && typeof cmm === "object" ? (cmm as { links?: unknown }).links : null;
  if (!Array.isArray(links)) return [];
  return links.flatMap((l): MatrixLinkIn[] => {
    if (l === null || typeof l !== "object") return [];
    const r = l as Record<string, unknown>;
    const entries = Array.isArray(r.entries) ? r.entries : [];
    const chars = [
      ...new Set(
        entries
          .map((e) => (e && typeof e === "object" ? (e as { char?: unknown }).char : null))
          .filter((c): c is string => typeof c === "string" && c !== ""),
      ),
    ];
    return [
      {
        id: typeof r.id === "string" ? r.id : "",
        linkType: typeof r.linkType === "string" ? r.linkType : null,
        name: typeof r.name === "string" ? r.name : "",
        isWritten: r.isWritten === true,
        chars,
      },
    ];
  });
}

/** The relationships of the links with two or more characters, or null when there are none. */
export function relationships(rows: readonly SceneRow[], links: readonly MatrixLinkIn[]): Relationships | null {
  const staged = links
    .filter((l) => l.chars.length >= 2)
    .map((l): StagedLink => {
      const type = l.linkType ? TYPES[l.linkType] : undefined;
      return {
        ...l,
        scenes: rows.filter((r) => l.chars.every((c) => r.chars.includes(c))),
        label: type?.label ?? (l.linkType || "Link"),
        colour: type?.colour ?? GREY,
      };
    });
  if (staged.length === 0) return null;
  const onPage = staged.filter((l) => l.scenes.length > 0).sort((a, b) => b.scenes.length - a.scenes.length);
  return {
    links: staged,
    staged: onPage,
    stranded: staged.filter((l) => l.scenes.length === 0),
    coverage: Math.round((100 * onPage.length) / staged.length),
  };
}

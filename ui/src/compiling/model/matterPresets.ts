// The pages "+ Add" offers in the front and back matter lists, and the moves
// of the list (within one kind, stepping over pages of the other kind).

import { escapeHtml } from "../../writer/model";
import { mintPageId, type MatterPage } from "../../exchange";

type Layout = Pick<MatterPage, "align" | "vertical" | "size">;

/** A preset: its label in the add menu and how it builds its page. */
export interface MatterPreset {
  label: string;
  kind: MatterPage["kind"];
  make(ctx: PresetContext): Omit<MatterPage, "id" | "kind">;
}

/** What the presets fill in: the author and the Publishing copyright line. */
export interface PresetContext {
  author: string;
  copyrightLine: string;
  year: number;
}

const p = (html: string) => `<p>${html}</p>`;
const page = (title: string, layout: Layout, html: string): Omit<MatterPage, "id" | "kind"> => ({ title, ...layout, html });

const CENTRE_MIDDLE = (size: MatterPage["size"]): Layout => ({ align: "center", vertical: "middle", size });
const LEFT_TOP: Layout = { align: "left", vertical: "top", size: "normal" };

function copyrightHtml(ctx: PresetContext): string {
  const author = ctx.author.trim() || "Author Name";
  const line = ctx.copyrightLine.trim();
  if (line) return p(escapeHtml(line.replaceAll("{year}", String(ctx.year)).replaceAll("{author}", author)));
  return p(escapeHtml(`Copyright © ${ctx.year} ${author}`)) + p("All rights reserved.");
}

function alsoByTitle(ctx: PresetContext): string {
  const author = ctx.author.trim();
  return author ? `Also by ${author}` : "Also by";
}

export const MATTER_PRESETS: readonly MatterPreset[] = [
  { label: "Copyright", kind: "front", make: (ctx) => page("Copyright", CENTRE_MIDDLE("small"), copyrightHtml(ctx)) },
  { label: "Dedication", kind: "front", make: () => page("Dedication", CENTRE_MIDDLE("normal"), p("<em>For </em>")) },
  {
    label: "Epigraph",
    kind: "front",
    make: () => page("Epigraph", CENTRE_MIDDLE("normal"), p("<em>Quotation</em>") + p("Attribution")),
  },
  { label: "Custom", kind: "front", make: () => page("New Page", CENTRE_MIDDLE("normal"), p("")) },
  {
    label: "Acknowledgements",
    kind: "back",
    make: () => page("Acknowledgements", LEFT_TOP, p("<strong>Acknowledgements</strong>") + p("")),
  },
  {
    label: "About the Author",
    kind: "back",
    make: () => page("About the Author", LEFT_TOP, p("<strong>About the Author</strong>") + p("")),
  },
  {
    label: "Also By",
    kind: "back",
    make: (ctx) =>
      page(
        alsoByTitle(ctx),
        { align: "center", vertical: "top", size: "normal" },
        p(`<strong>${escapeHtml(alsoByTitle(ctx))}</strong>`) + p(""),
      ),
  },
  { label: "Custom", kind: "back", make: () => page("New Page", LEFT_TOP, p("")) },
];

/** A new page from a preset, with a fresh id. */
export function pageFromPreset(preset: MatterPreset, ctx: PresetContext, now: number = Date.now()): MatterPage {
  return { id: mintPageId(now), kind: preset.kind, ...preset.make(ctx) };
}

/** The pages with `id` moved one place up (-1) or down (+1) among the pages of its own kind. */
export function movePage(pages: readonly MatterPage[], id: string, step: -1 | 1): MatterPage[] {
  const from = pages.findIndex((pg) => pg.id === id);
  if (from < 0) return [...pages];
  const kind = pages[from].kind;
  let to = from + step;
  while (to >= 0 && to < pages.length && pages[to].kind !== kind) to += step;
  if (to < 0 || to >= pages.length) return [...pages];
  const out = [...pages];
  [out[from], out[to]] = [out[to], out[from]];
  return out;
}

// The "qm-spell" highlight: one highlight for every editor on the page, each
// editor's ranges replaced as a whole. The engine repaints a highlight only
// when nudged, so each changed editor is.

import "./spelling.css";

/** The page's highlight registry as used here (`CSS.highlights` with `Highlight`). */
export interface HighlightHost {
  set(name: string, ranges: Range[]): void;
  delete(name: string): void;
}

export const SPELL_HIGHLIGHT = "qm-spell";

type Registry = { set(name: string, h: unknown): void; delete(name: string): void };

/** The engine's registry, or null where the page has no custom highlights (then only the Spell Check panel works). */
export function pageHighlights(): HighlightHost | null {
  const css = (globalThis as { CSS?: { highlights?: Registry } }).CSS;
  const Ctor = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  if (!css?.highlights || !Ctor) return null;
  const registry = css.highlights;
  return {
    set: (name, ranges) => registry.set(name, new Ctor(...ranges)),
    delete: (name) => registry.delete(name),
  };
}

const byEditor = new Map<HTMLElement, Range[]>();

function nudge(editor: HTMLElement): void {
  const was = editor.style.opacity;
  editor.style.opacity = "0.999";
  requestAnimationFrame(() => (editor.style.opacity = was));
}

/** Replaces an editor's misspelling ranges (none clears them). */
export function paintSpelling(host: HighlightHost, editor: HTMLElement, ranges: Range[]): void {
  if (ranges.length) byEditor.set(editor, ranges);
  else if (!byEditor.delete(editor)) return;
  const all = [...byEditor.values()].flat();
  if (all.length) host.set(SPELL_HIGHLIGHT, all);
  else host.delete(SPELL_HIGHLIGHT);
  nudge(editor);
}

// Painting the spell checker's verdicts in an editor.

export { spellUnderliner, SPELL_QUIET_MS, type SpellUnderliner } from "./spellUnderliner";
export { pageHighlights, SPELL_HIGHLIGHT, type HighlightHost } from "./spellHighlight";
export { editorParagraphs, type EditorParagraphs } from "./editorParagraphs";

// Spell checking's screens: the hook an editor uses for underlines and the
// right-click popover.

export { useSpellCheck, type SpellCheck } from "./useSpellCheck";

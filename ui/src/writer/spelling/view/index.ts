// Spelling's screens: the hook an editor uses for underlines and the
// right-click popover, and the popover itself for editors of many beats.

export { useSpellCheck, type SpellCheck, type SpellUnder } from "./useSpellCheck";
export { SpellPopover, type SpellPopoverProps } from "./SpellPopover";

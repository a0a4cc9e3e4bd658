// Quick add's pure part: the kinds, their entries and ids.

export { QUICK_ADD_KINDS, type QuickAddKind, type QuickAddKindInfo } from "./quickAddKinds";
export { newQuickEntry, quickAddId } from "./quickAddEntry";

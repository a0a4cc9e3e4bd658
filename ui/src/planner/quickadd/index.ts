// Quick add from the Add menu: the requests that open its dialog and the add itself.

export { addQuickEntry, type QuickAddDeps, type QuickAddProject } from "./addQuickEntry";
export { onQuickAddRequest, requestQuickAdd } from "./quickAddRequests";

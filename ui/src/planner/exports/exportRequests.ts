// The menu's File ▸ Export… (which toggles the Export dialog) and File ▸
// Story Bible…, and the Manuscript's Scrivener Project, handed to the
// dialogs' host on the planner page.

type Listener = () => void;
const exportListeners = new Set<Listener>();
const bibleListeners = new Set<Listener>();
const scrivenerListeners = new Set<Listener>();
const closeListeners = new Set<Listener>();

function listen(set: Set<Listener>, fn: Listener): () => void {
  set.add(fn);
  return () => set.delete(fn);
}

export const onExportDialogToggle = (fn: Listener): (() => void) => listen(exportListeners, fn);
export const onStoryBibleRequest = (fn: Listener): (() => void) => listen(bibleListeners, fn);
export const onScrivenerRequest = (fn: Listener): (() => void) => listen(scrivenerListeners, fn);
export const onExportDialogClose = (fn: Listener): (() => void) => listen(closeListeners, fn);

/** Opens the Export dialog, or closes it when it shows. */
export function toggleExportDialog(): void {
  for (const fn of [...exportListeners]) fn();
}

/** Closes the Export dialog and the Story Bible dialog, whichever shows (the guided tour clears the page so). */
export function closeExportDialog(): void {
  for (const fn of [...closeListeners]) fn();
}

/** Opens the Story Bible dialog. */
export function requestStoryBible(): void {
  for (const fn of [...bibleListeners]) fn();
}

/** Writes the project as a Scrivener package (the Manuscript's Export menu). */
export function requestScrivenerExport(): void {
  for (const fn of [...scrivenerListeners]) fn();
}

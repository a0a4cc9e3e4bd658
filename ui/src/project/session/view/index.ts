// The screens of project/session: its components and hooks.

export { useProjectSession } from "./useProjectSession";
export { ProjectSessionLayer, bindInteractions } from "./ProjectSessionLayer";
export { ArrivalDialog } from "./ArrivalDialog";
export { LockDialog } from "./LockDialog";
export { UnsavedChangesDialog } from "./UnsavedChangesDialog";
export { SaveStatusLine } from "./SaveStatusLine";
export { MessageBox } from "./MessageBox";
export { ProjectUpdatedBanner, AutosavePausedBanner } from "./SessionBanners";

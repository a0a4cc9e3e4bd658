// The screens of writer/manuscript: its components and hooks.

export { ManuscriptView } from "./ManuscriptView";
export type { ManuscriptViewProps, ManuscriptBook, ManuscriptSession, SceneInfoRenderers } from "./manuscriptProps";
export { PagesView, type PagesViewProps, type PagesStatus, type Place, type PlaceOps } from "./PagesView";
export { StoryTimeRuler, type StoryTimeRulerProps, type RulerBeat, type RulerBoard } from "./StoryTimeRuler";

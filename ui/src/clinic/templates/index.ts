// Story-structure, stack and trope templates: the catalogue, the Templates
// panel, custom templates and the board operations that lay a template out.

export * from "./model/templateSheet";
export { TEMPLATE_CATALOGUE, findTemplateSheet, readCatalogue } from "./model/catalogue";
export { templatesRequests, type TemplatesRequest, type TemplatesTab } from "./model/templatesRequests";
export { spreadMarkers } from "./model/placement/spreadMarkers";
export { buildTrackFromTemplate, boardIsEmpty, type TrackScope } from "./model/placement/buildTrack";
export { layStructureArc, dropTemplateIntoOrphans } from "./model/placement/layArc";
export { boardFromTemplate, newBoardFromTemplate } from "./model/placement/newBoardFromTemplate";
export type { PlacedTemplate } from "./model/placement/placedTemplate";
export { pageCustomTemplates, customTemplatesOwner } from "./model/custom/pageCustomTemplates";

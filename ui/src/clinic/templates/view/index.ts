// The templates' screens: the panel and its feature record.

export { templatesFeature } from "./templatesFeature";
export { TemplatesPanel } from "./TemplatesPanel";

// The feature editor's screen and its place in the application: it fills
// the Location Map's feature-editor hook.

export { FeatureEditor } from "./FeatureEditor";
export { featureEditorFeature } from "./featureEditorFeature";

// The Story Examples' views.

export { ExampleCatalogue, type ExampleCatalogueProps } from "./ExampleCatalogue";

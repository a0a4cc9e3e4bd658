// The Clinic's, the Index's, the study deck's and the Story Dazed's pages.
export { clinicPagesFeature } from "./clinicPagesFeature";

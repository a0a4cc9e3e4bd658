export { LineChecksSection } from "./LineChecksSection";
export { StyleSheetSection } from "./StyleSheetSection";

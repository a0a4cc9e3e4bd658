// Continuity, pure: the checked cards, the warnings in their order, what the
// checks need from the writer, the Days tab's groups, the to-check items and
// their toggles, and the panel's data, with a memo over all of them.

export * from "./warnings";
export * from "./checkedCards";
export * from "./dateOrder";
export * from "./zoneOrder";
export * from "./sameTime";
export * from "./ages";
export * from "./continuityWarnings";
export * from "./needs";
export * from "./dayGroups";
export * from "./toCheck";
export * from "./panelData";
export * from "./cardMarks";
export * from "./continuityMemo";
export * from "./zoneRanks";
export { markFlashback } from "../../storydays/model";

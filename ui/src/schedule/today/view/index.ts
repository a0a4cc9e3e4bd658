// Today's screens: the panel and the job widgets the Schedule window shares.

export { TodayPanel, TodayView, TODAY_PANEL_W, type TodayActions } from "./TodayPanel";
export { JobRow, titleTag } from "./JobRow";
export { JobEditor, findScenes } from "./JobEditor";
export { OverdueCard } from "./OverdueCard";
export { SuggestionList } from "./SuggestionList";

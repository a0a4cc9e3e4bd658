// The screens of planner/toolbar: its components and hooks.

export { PlannerToolbar, type PlannerToolbarProps, type PlannerViewMode, type ToolbarBoard } from "./PlannerToolbar";
export { PanelHost, type PanelHostProps } from "./PanelHost";
export { MoreDrawer, type MoreDrawerProps } from "./MoreDrawer";
export { StarterBar, type StarterBarProps, type StarterCard, type DragHandlers } from "./StarterBar";
export { MarkerStylePopover, type MarkerStylePopoverProps } from "./MarkerStylePopover";
export { TermCard, type StoryTerm } from "./TermCard";
export { usePanelHost, type PanelHostState } from "./usePanelHost";

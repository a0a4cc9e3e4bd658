// Split view's screens: the hook the Beat Writer calls, its chooser and its panes.

export { useSplitView, type SplitViewInput } from "./useSplitView";
export { SplitPane, type SplitPaneProps, type SplitVersions } from "./SplitPane";
export { SplitChooser, type SplitChooserProps } from "./SplitChooser";
export { DraftPane, type DraftPaneProps } from "./DraftPane";

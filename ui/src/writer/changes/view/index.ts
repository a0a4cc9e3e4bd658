export { ChangesView, CHANGES_TOOL_TITLE, type ChangesViewProps } from "./ChangesView";

// The tag popover and the hook an editor opens it through.

export { TagPopover, type TagMenu, type MarkerOrder, type TagPopoverProps } from "./TagPopover";
export { useTagPopover, type TagEditorPort } from "./useTagPopover";
export { useBeatTagging } from "./useBeatTagging";

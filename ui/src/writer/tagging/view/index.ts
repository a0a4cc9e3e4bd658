// The tag popover and the hooks the editors open it through.

export { TagPopover, type TagMenu, type MarkerOrder, type TagPopoverProps } from "./TagPopover";
export { useTagPopover, type TagEditorPort } from "./useTagPopover";
export { useBeatTagging } from "./useBeatTagging";
export { useManuscriptTagging, type ManuscriptBeatEditors } from "./useManuscriptTagging";

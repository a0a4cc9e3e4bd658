export { useLineEditing, type LineEditing, type LineEditingInput } from "./useLineEditing";
export { LineFlagPopover, type LineFlagActions, type LineFlagPopoverProps } from "./LineFlagPopover";
export { LineFlagDetails, type LineFlagDetailsProps } from "./LineFlagDetails";
export { useLineFlagActions, type LineFlagKit, type LineFlagPlace } from "./useLineFlagActions";
export { HighlightPainter, canPaintHighlights } from "./highlightPainter";
export { useLineEditMenu } from "./useLineEditMenu";
export { LineLearnQuestion, type LineLearnQuestionProps } from "./LineLearnQuestion";
export { lineEditFeature } from "./lineEditFeature";

// The writing settings form's pure parts: ranges, the reset, and the routing
// of the type keys to a project's own fonts.

export {
  PROJECT_FONT_KEYS,
  FORM_RANGES,
  KEPT_ON_RESET,
  writingDefaultsKeeping,
  projectFontOf,
  mergeProjectFont,
  routeWritingChange,
  formLineHeight,
  type ProjectFont,
  type ProjectFontKey,
  type FormRange,
  type RoutedWriting,
} from "./writingForm";
export { gapTokenWarning, gapTriggerStatus, CUSTOM_TRIGGER_ADVICE } from "./gapTokenWarning";

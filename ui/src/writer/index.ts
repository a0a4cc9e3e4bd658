// The writer's prose record: note HTML, its beat id, script paragraphs,
// markers and gaps, the conversions between editors, storage and export,
// and word counts.

export { isHtmlNote, stripZeroWidth, escapeHtml, plainTextParagraphs } from "./model/plainTextParagraphs";
export {
  BEAT_ID_ATTR,
  AUTO_CONTD_ATTR,
  isBeatId,
  mintBeatId,
  extractBeatId,
  stripBeatIdMarker,
  beatIdSpan,
  noteHasText,
  openingBeatId,
  finalizeNoteHtml,
  noteParagraphSource,
  type NoteParagraphSource,
} from "./model/finalizeNoteHtml";
export {
  NOTE_ELEMENTS,
  NOTE_ATTRIBUTES,
  NOTE_CLASSES,
  sanitizeNoteHtml,
  cleanNoteStyle,
  cleanNoteClass,
} from "./model/sanitizeNoteHtml";
export { PASTE_INK, cleanPastedHtml } from "./model/cleanPastedHtml";
export { noteToEditorHtml, noteTextToHtml, removeEditorDecorations } from "./model/noteToEditorHtml";
export { noteHtmlToText, noteHtmlToLines, noteWordCount, noteExcerpt } from "./model/noteWordCount";
export {
  GAP_CLASS,
  GAP_ATTR,
  GAP_LABEL_ATTR,
  GAP_FILLED_ATTR,
  GAP_FILLED_CLASS,
  GAP_GLYPH,
  mintGapId,
  isFilledGap,
  createGapEl,
  fillGapEl,
  unfillGapEl,
  resolveGapInHtml,
  unfillGapInHtml,
  removeGapFromHtml,
  setGapLabelInHtml,
  countOpenGapsInHtml,
  gapFilledTextFromHtml,
  gapContextFromHtml,
  flattenGapsForExport,
  type GapExportMode,
} from "./model/resolveGapInHtml";
export {
  MARKER_CLASS,
  MARKER_REVEAL_ALL,
  MARKER_REVEAL_NOTES,
  MARKER_REVEAL_STEMS,
  MARKER_TYPE_ATTR,
  MARKER_TARGET_ATTR,
  MARKER_LABEL_ATTR,
  MARKER_COLOR_ATTR,
  MARKER_INSTANCE_ATTR,
  DEFAULT_MARKER_TYPE,
  DEFAULT_MARKER_COLOR,
  MARKER_INK,
  OTHER_MARKER_INK,
  ACTION_MARKER_INK,
  BEAT_MARKER_CSS,
  markerInkCss,
  mintMarkerInstanceId,
  readBeatMarkers,
  removeNoteAnchorFromHtml,
  beatMarkerOverrideCss,
  type BeatMarker,
  type MarkerNoteState,
} from "./model/readBeatMarkers";
export {
  SCRIPT_ELS,
  SCRIPT_CYCLE,
  NEXT_ELEMENT,
  FDX_TYPE,
  SLUG_START,
  isScriptEl,
  scriptElOf,
  isScriptHtml,
  cueName,
  contdCues,
  capsLineElement,
  scriptParagraphs,
  applyContdCues,
  type ScriptEl,
  type ScriptElInfo,
  type ScriptPara,
} from "./model/contdCues";
export {
  PAGE,
  TEXT_WIDTH_IN,
  SCRIPT_FONT_PT,
  SCRIPT_LINE_PT,
  SCRIPT_TRACKING_PT,
  SCRIPT_ADVANCE_PT,
  SCRIPT_GEOM,
  PLAY_GEOM,
  geomFor,
  textIndents,
  lineCols,
  cols,
  twips,
  type ScriptGeom,
} from "./model/geomFor";
export {
  WRITING_STYLES,
  STYLE_LABEL,
  STYLE_BLURB,
  GROUP_LABEL,
  normalizeWritingStyle,
  resolveStyle,
  isScriptLike,
  styleClass,
  writingStyleCss,
  type WritingStyle,
} from "./model/writingStyleCss";
export {
  stripScriptFontStyling,
  toTypewriterPunctuation,
  applyTypewriterPunctuation,
  scriptClassAfterInput,
  classifyScriptParagraph,
  wrapLooseSlugLine,
  type Caret,
} from "./model/stripScriptFontStyling";

// Drafts, takes and beat versions; the Manuscript view.
export * from "./versions";
export * from "./manuscript";

// The Beat Writer.
export * from "./view";

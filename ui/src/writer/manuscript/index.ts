// The Manuscript view: the active board's prose as one document in chapter
// order (Review, Pages and Edit), its exports, story-time ruler and glide
// scrolling.

export {
  manuscriptChapters,
  withNoteAt,
  noteAt,
  beatKeyOf,
  placeOfBeatKey,
  beatTitle,
  chapterLabels,
  beatWords,
  type ManuscriptBeat,
  type ManuscriptChapter,
  type PlaceTest,
} from "./model/manuscriptBeats";
export { manuscriptEditorHtml } from "./model/manuscriptEditorHtml";
export { manuscriptOpml, manuscriptMarkdown, htmlToMarkdown, exportFileName, type ExportBeat } from "./model/manuscriptExport";
export { countedWalk, countedIndexOf, findBySnippet, snippetAt, EDITOR_BLOCKS, type CountedText } from "./model/countedText";
export { locatePageBreaks, breakLabels, type PageStart, type BreakSpot } from "./model/pageBreaks";
export { zoomStepFrom, pagesViewShown, ZOOM_STEPS_PCT, type PagesZoom } from "./model/pagesZoom";
export { parseStoryDate, beatTimes, timeStamp, type TimeInfo, type BeatTime } from "./model/storyTime";
export { GLIDE_MS, prefersReducedMotion, attachGlide, useGlide, type Glide, type GlideAxis, type GlideSetting } from "../../kit/glide";
export { glideSettingOf } from "../../kit/glideSetting";
export { exportManuscript } from "./exportManuscript";
